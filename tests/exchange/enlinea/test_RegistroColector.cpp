// The collector's record lines: checksum, the carriage-return rule of its
// bytes, the item they carry and the quantity's text.
#include <gtest/gtest.h>

#include <climits>

#include "PruebaColector.h"
#include "enlinea/RegistroColector.h"

using prueba_colector::bytes;

TEST(RegistroColector, LineasYLoQueLlevan) {
  const QByteArray largo = QByteArray(300, '\xFF');
  const struct {
    const char* caso;
    QByteArray linea;
    bool valido;
    int secuencia;
    bool conItem;
    QString codigo;
    qint32 cantidad;
  } casos[] = {
      {"item", prueba_colector::item1x12(), true, 'A', true, QStringLiteral("ITEM1"), 12},
      // A sequence character alone: "X" is 88 = 0 * 256 + 88, and the NUL
      // high byte counts.
      {"sin datos", bytes({'X', 'X', 0}), true, 'X', false, QString(), 0},
      {"nul quitado", QByteArray("XX"), false, 0, false, QString(), 0},
      // "ITEM1," : 66 + 396 = 462 = 1 * 256 + 206.
      {"sin cantidad", QByteArray("BITEM1,") + bytes({206, 1}), true, 'B', true, QStringLiteral("ITEM1"), 0},
      // ",5": 67 + 97 = 164.
      {"sin codigo", QByteArray("C,5") + bytes({164, 0}), true, 'C', true, QString(), 5},
      // "Q" + 34 "Z" + "j,2": 3341 = 13 * 256 + 13, both bytes sent as 14.
      {"catorce y catorce", QByteArray("Q") + QByteArray(34, 'Z') + QByteArray("j,2") + bytes({14, 14}), true, 'Q',
       true, QByteArray(34, 'Z') + QStringLiteral("j"), 2},
      {"trece sin cambiar", QByteArray("Q") + QByteArray(34, 'Z') + QByteArray("j,2") + bytes({13, 13}), false, 0,
       false, QString(), 0},
      // "k,5": 65 + 204 = 269 = 1 * 256 + 13: only the low byte changes.
      {"bajo trece", QByteArray("Ak,5") + bytes({14, 1}), true, 'A', true, QStringLiteral("k"), 5},
      // "H" + 35 "Z" + "N,1": 3393 = 13 * 256 + 65: only the high byte changes.
      {"alto trece", QByteArray("H") + QByteArray(35, 'Z') + QByteArray("N,1") + bytes({65, 14}), true, 'H', true,
       QString(35, QLatin1Char('Z')) + QStringLiteral("N"), 1},
      {"bytes cambiados", QByteArray("AITEM1,12") + bytes({2, 48}), false, 0, false, QString(), 0},
      {"dato alterado", QByteArray("AITEM1,13") + bytes({48, 2}), false, 0, false, QString(), 0},
      // The code page's letters: "\xD1U,3" ("ÑU,3"): 66 + 389 = 455 = 1 * 256 + 199.
      {"pagina de codigos", QByteArray("B\xD1U,3") + bytes({199, 1}), true, 'B', true, QStringLiteral("ÑU"), 3},
      // A sequence code above 127 counts as its byte: 233 + 97 = 330.
      {"secuencia alta", bytes({233, ',', '5', 74, 1}), true, 233, true, QString(), 5},
      // Only the first comma splits: the rest is the quantity's text.
      // "A,1,2": 65 + 44 + 49 + 44 + 50 = 252.
      {"dos comas", QByteArray("A,1,2") + bytes({252, 0}), true, 'A', true, QString(), 0},
      // A sum whose high part passes 255 has no checksum bytes.
      {"demasiado larga", QByteArray("R") + largo + bytes({38, 43}), false, 0, false, QString(), 0},
      {"vacia", QByteArray(), false, 0, false, QString(), 0},
      {"una", QByteArray("A"), false, 0, false, QString(), 0},
  };
  for (const auto& c : casos) {
    const auto r = RegistroColector::Leer(c.linea);
    ASSERT_EQ(r.has_value(), c.valido) << c.caso;
    if (!r) continue;
    EXPECT_EQ(r->secuencia, c.secuencia) << c.caso;
    EXPECT_EQ(r->conItem, c.conItem) << c.caso;
    EXPECT_EQ(r->codigo, c.codigo) << c.caso;
    EXPECT_EQ(r->Cantidad, c.cantidad) << c.caso;
    EXPECT_EQ(r->datos, c.linea.mid(1, c.linea.size() - 3)) << c.caso;
  }
}

TEST(RegistroColector, Cantidades) {
  const struct {
    const char* texto;
    qint32 cantidad;
  } casos[] = {
      {"12", 12},          {" 7 ", 7},           {"-3", -3},          {"+4", 4},
      {"0", 0},            {"12.", 12},          {".6", 1},           {"2.5", 2},
      {"3.5", 4},          {"-2.5", -2},         {"2.50001", 3},      {"2.4999", 2},
      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", 0}, {"2147483647.5", 0},
      {"99999999999999999999", 0},
      // The regional comma is not the collector's: no number.
      {"1,5", 0},          {"1.234,5", 0},       {"abc", 0},          {"", 0},
      {".", 0},            {"-", 0},             {"1e3", 0},          {"12 3", 0},
      {"--1", 0},
  };
  for (const auto& c : casos)
    EXPECT_EQ(RegistroColector::LeerCantidad(QString::fromUtf8(c.texto)), c.cantidad) << c.texto;
}
