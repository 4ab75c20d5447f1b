#pragma once
// What this installation leaves out, as the README's "What it does not do"
// lists it: one line "- `<name>`: <reason>" each, where the name is a
// service's type, "ficha <n>" or "comando <n>". The checks of the assembled
// program read this list and nothing else.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <map>
#include <string>

inline std::map<std::string, std::string> FuncionesNoIncluidas() {
  std::map<std::string, std::string> r;
  QFile f(QStringLiteral(VELMORA_FUENTES "/README.md"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ADD_FAILURE() << "README.md not found under " VELMORA_FUENTES;
    return r;
  }
  QTextStream in(&f);
  bool dentro = false;
  static const QRegularExpression linea(QStringLiteral("^- `([A-Za-z_][A-Za-z0-9_: ]*)`: (.+)$"));
  while (!in.atEnd()) {
    const QString l = in.readLine();
    if (l.startsWith(QStringLiteral("## "))) {
      dentro = l == QStringLiteral("## What it does not do");
      continue;
    }
    if (!dentro) continue;
    const auto m = linea.match(l);
    if (m.hasMatch()) r[m.captured(1).toStdString()] = m.captured(2).toStdString();
  }
  EXPECT_FALSE(r.empty()) << "README.md has no \"## What it does not do\" list of services";
  return r;
}

