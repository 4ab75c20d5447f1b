#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

// A frame as the drivers' traces and messages show it: each control byte of
// the protocol by its name in angle brackets (<STX>), any other byte below
// 0x20 or above 0x7E as two hex digits in angle brackets (<1C>), the rest as
// it is. A protocol with its own character set reads the bytes from 0x20 up
// with `caracter`.
class TramaLegible {
 public:
  using Nombres = std::initializer_list<std::pair<char, const char*>>;

  static QString Texto(const QByteArray& bytes, Nombres controles, const std::function<QString(char)>& caracter = {});
};
