// What the sales documents adjust while they print, as plain values: the
// kitchen total written with a point whatever the workstation's separators,
// which discount hides the prompt-payment lines, and which column lines each
// delivery note stretches.
#include <gtest/gtest.h>

#include <QVariant>

#include "designs/AjustesDocumentosVenta.h"
#include "numeros/Monto.h"

namespace {

QVariant monto(const char* t) { return QVariant::fromValue(*Monto::leerInvariante(QString::fromLatin1(t))); }

TEST(AjustesDocumentosVenta, ElTotalDeLaComandaSeEscribeConPuntoYDosDecimales) {
  struct Caso {
    QVariant total;
    const char* texto;
  } casos[] = {
      {QVariant(1234.5), "1234.50"},                 // SQLite's DECIMAL comes back as a double
      {monto("1234.5"), "1234.50"},                  // an exact amount: no thousands separator either
      {QVariant(QStringLiteral("98765.4321")), "98765.43"},  // stored text, the invariant form
      {QVariant(qint64(7)), "7.00"},
      {QVariant(0), "0.00"},
      {monto("-15.1"), "-15.10"},
      {QVariant(0.125), "0.12"},                     // halves round to even
      {QVariant(QStringLiteral("sin precio")), "sin precio"},  // a text that is no number stays
      {QVariant(), ""},
      {QVariant(QMetaType(QMetaType::Double)), ""},  // NULL
  };
  for (const auto& c : casos)
    EXPECT_EQ(AjustesDocumentosVenta::TotalComanda(c.total), QString::fromUtf8(c.texto)) << c.total.toString().toStdString();
}

TEST(AjustesDocumentosVenta, SoloUnDescuentoDeCeroOcultaElProntoPago) {
  struct Caso {
    QVariant valor;
    bool oculta;
  } casos[] = {
      {QVariant(0), true},
      {QVariant(0.0), true},
      {monto("0"), true},
      {QVariant(QStringLiteral("0.0000")), true},
      {QVariant(12.5), false},
      {monto("0.0001"), false},
      {QVariant(-3), false},
      {QVariant(), false},                               // no value: nothing hidden
      {QVariant(QMetaType(QMetaType::Double)), false},  // NULL
      {QVariant(QString()), false},
      {QVariant(QStringLiteral("no")), false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AjustesDocumentosVenta::OcultaProntoPago(c.valor), c.oculta) << c.valor.toString().toStdString();
}

TEST(AjustesDocumentosVenta, CadaNotaDeEntregaEstiraSusPropiasLineasDeColumna) {
  struct Caso {
    const char* diseno;
    QStringList lineas;
  } casos[] = {
      {"arpt1VentasNotaDeEntrega",
       {"LineaCentro01", "LineaCentro02", "LineaCentro03", "LineaCentro04", "LineaCentro05", "LineaCentro06",
        "LineaCentro07", "LineaCentro08"}},
      {"arpt1VentasNotaDeEntrega02",
       {"LineaCentro01", "LineaCentro02", "LineaCentro03", "LineaCentro04", "LineaCentro05", "LineaCentro06",
        "LineaCentro08"}},
      {"ARPT1VENTASNOTADEENTREGA03",
       {"LineaCentro01", "LineaCentro02", "LineaCentro03", "LineaCentro04", "LineaCentro05", "LineaCentro06",
        "LineaCentro07", "LineaCentro08"}},
      {"arpt1VentasNotaDeEntrega04",
       {"LineaCentro01", "LineaCentro02", "LineaCentro03", "LineaCentro04", "LineaCentro05", "LineaCentro06",
        "LineaCentro07", "LineaCentro08", "LineaCentro09"}},
      {"arpt1VentasFacturaOficina", {}},
      {"arpt1ServiciosHoja", {}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AjustesDocumentosVenta::SeparadoresDeLinea(QString::fromLatin1(c.diseno)), c.lineas) << c.diseno;
}

}  // namespace
