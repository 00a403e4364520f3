#pragma once
// What a form asks of the program it is open in, and all it asks: the one
// way a form talks upward. The shell is the host of every form; a test can
// be another.

#include <QDateTime>
#include <QString>

namespace kelvaro {

class Form;
struct Sheet;

class FormHost {
 public:
  virtual ~FormHost() = default;

  // Opens `formName` in place of the open form (a menu's entries).
  virtual bool open(const QString& formName) = 0;
  // The back control of `from`: the menu the navigation names for it.
  virtual void back(const Form& from) = 0;
  // Ends the program at once.
  virtual void end() = 0;
  // The message box of every form (titled "Kelvaro", one OK button).
  virtual void message(const QString& text) = 0;
  // Hands a calculation sheet to the user.
  virtual void exportSheet(const Sheet& sheet) = 0;
  // The clock the forms read.
  virtual QDateTime now() const = 0;
  // Whether a form's timers run by themselves.
  virtual bool timersRun() const = 0;

 protected:
  FormHost() = default;
  FormHost(const FormHost&) = default;
  FormHost& operator=(const FormHost&) = default;
};

}  // namespace kelvaro
