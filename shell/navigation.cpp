namespace kelvaro {}
