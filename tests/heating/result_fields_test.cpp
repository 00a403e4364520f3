// The result fields of both heating forms show their whole text: a text cut
// off at the field's edge ("-1.23456789012346E+2" for "...E+20", or the
// worked example's Q without its last digits) reads as another number.

#include <gtest/gtest.h>

#include <QLineEdit>

#include <set>

#include "heating/heating_forms.h"
#include "kit/qt_private/field.h"
#include "kit/form_catalog.h"
#include "shell/shell.h"

namespace kelvaro {
namespace {

TEST(ResultFields, HoldTheLongestNumberTextWhole) {
  FormCatalog catalog;
  addHeatingForms(catalog);
  Shell shell(std::move(catalog));
  shell.setMessageSink([](const QString&, const QString&) {});
  // The longest shortest form of a number, and the longest fixed-decimal text
  // a realistic tank gives.
  const QString texts[] = {QStringLiteral("-1.23456789012346E+20"), QStringLiteral("2371673.93333333"),
                           QStringLiteral("-123456789012.397")};
  for (const char* form : {"货油加热系统计算蒸汽", "货油加热系统计算热油"}) {
    ASSERT_TRUE(shell.open(QString::fromUtf8(form)));
    for (const char* name : {"Text23", "Text24", "Text25", "Text26", "Text29", "Text30", "Text31", "Text32"}) {
      auto* field = shell.current()->findChild<Field*>(QString::fromUtf8(name));
      ASSERT_NE(field, nullptr) << form << " " << name;
      // A field says in its tooltip when Qt would scroll its text
      // (tests/kit/field_test.cpp).
      for (const QString& text : texts) {
        field->setText(text);
        EXPECT_EQ(field->toolTip(), QString()) << form << " " << name << " " << text.toStdString();
      }
    }
  }
}

// The recommended values stand out in red, centred; every other field is
// plain black text.
TEST(InputFields, RecommendedValuesAreRedAndCentred) {
  FormCatalog catalog;
  addHeatingForms(catalog);
  Shell shell(std::move(catalog));
  const struct {
    const char* form;
    std::set<QString> red;
  } forms[] = {
      {"货油加热系统计算蒸汽", {"Text14", "Text15", "Text16", "Text17", "Text18", "Text21", "Text33"}},
      {"货油加热系统计算热油", {"Text14", "Text15", "Text16", "Text17", "Text18", "Text21"}},
  };
  for (const auto& f : forms) {
    ASSERT_TRUE(shell.open(QString::fromUtf8(f.form)));
    std::size_t red = 0;
    for (const auto* field : shell.current()->findChildren<QLineEdit*>()) {
      const QString name = field->objectName();
      if (!name.startsWith(QStringLiteral("Text"))) continue;
      const bool recommended = f.red.contains(name);
      red += recommended ? 1 : 0;
      EXPECT_EQ(field->palette().color(QPalette::Text), recommended ? QColor(255, 0, 0) : QColor(0, 0, 0))
          << f.form << " " << name.toStdString();
      EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, recommended ? Qt::AlignHCenter : Qt::AlignLeft)
          << f.form << " " << name.toStdString();
    }
    EXPECT_EQ(red, f.red.size()) << f.form;
  }
}

}  // namespace
}  // namespace kelvaro
