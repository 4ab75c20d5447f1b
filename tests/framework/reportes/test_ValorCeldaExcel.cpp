// What each grid value becomes in a spreadsheet cell: numbers only when no
// digit or zero is lost, codes kept as text, dates as real dates whatever
// text form they come in.
#include <gtest/gtest.h>

#include <QDateTime>

#include "ImpresionQt.h"
#include "reportes/ItemReport.h"
#include "reportes/ValorCeldaExcel.h"

namespace {

using Tipo = ValorCeldaExcel::Tipo;

AjustesCampos regionVenezuela() {
  AjustesCampos a;
  a.sSepDecimal = QStringLiteral(",");
  a.sSepMillar = QStringLiteral(".");
  return a;
}

AjustesCampos regionEstadosUnidos() {
  AjustesCampos a;
  a.sSepDecimal = QStringLiteral(".");
  a.sSepMillar = QStringLiteral(",");
  return a;
}

TEST(ValorCeldaExcel, TextosNumericosSoloSonNumeroSiNoPierdenNada) {
  const struct {
    const char* texto;
    Tipo tipo;
    double numero;
  } casos[] = {
      {"1.234,56", Tipo::Numero, 1234.56},  // the money text of the grid
      {"-12,5", Tipo::Numero, -12.5},
      {"0", Tipo::Numero, 0},
      {"0,50", Tipo::Numero, 0.5},
      {"12.3400", Tipo::Numero, 12.34},  // a stored amount, shown raw
      {"1.234", Tipo::Numero, 1234},     // grouped as the region groups
      {"42", Tipo::Numero, 42},
      {"007", Tipo::Texto, 0},  // a short code keeps its zeros
      {"00012345", Tipo::Texto, 0},
      {"-007", Tipo::Texto, 0},
      {"123456789", Tipo::Texto, 0},      // nine characters: a code, every digit kept
      {"7591234567890", Tipo::Texto, 0},  // a barcode
      {"1.234.567,89", Tipo::Texto, 0},   // "1234567.89": too long for a number
      {"ABC-12", Tipo::Texto, 0},
      {"12,3,4", Tipo::Texto, 0},
      {"", Tipo::Vacia, 0},
  };
  for (const auto& c : casos) {
    const auto v = ValorCeldaExcel::Clasificar(QVariant(QString::fromUtf8(c.texto)), {}, regionVenezuela());
    EXPECT_EQ(v.tipo, c.tipo) << c.texto;
    if (c.tipo == Tipo::Numero) {
      EXPECT_DOUBLE_EQ(v.numero, c.numero) << c.texto;
    }
    if (c.tipo == Tipo::Texto) {
      EXPECT_EQ(v.texto, QString::fromUtf8(c.texto)) << c.texto;
    }
  }
}

TEST(ValorCeldaExcel, LosSeparadoresSonLosDeLaRegion) {
  const struct {
    const char* texto;
    double numero;
  } casos[] = {{"1,234.56", 1234.56}, {"12.5", 12.5}, {"-0.25", -0.25}};
  for (const auto& c : casos) {
    const auto v = ValorCeldaExcel::Clasificar(QVariant(QString::fromUtf8(c.texto)), {}, regionEstadosUnidos());
    ASSERT_EQ(v.tipo, Tipo::Numero) << c.texto;
    EXPECT_DOUBLE_EQ(v.numero, c.numero) << c.texto;
  }
  EXPECT_EQ(ValorCeldaExcel::TextoNumericoNormalizado(QStringLiteral("1.234,56"), regionVenezuela()),
            QStringLiteral("1234.56"));
  EXPECT_EQ(ValorCeldaExcel::TextoNumericoNormalizado(QStringLiteral("1,23,4"), regionEstadosUnidos()), QString());
}

TEST(ValorCeldaExcel, LasFechasSonFechasEnCualquierForma) {
  const QDateTime conHora(QDate(2020, 3, 5), QTime(10, 15));
  const QDateTime medianoche(QDate(2020, 3, 5), QTime(0, 0));
  const struct {
    QVariant valor;
    const char* formato;
    Tipo tipo;
    QDateTime fecha;
  } casos[] = {
      // Day first, as the region writes it: never rebuilt character by character.
      {QStringLiteral("5/3/2020"), "", Tipo::Fecha, medianoche},
      {QStringLiteral("05/03/2020"), "", Tipo::Fecha, medianoche},
      {QStringLiteral("05/03/2020 10:15:00"), "", Tipo::FechaHora, conHora},
      // The stored forms of the engines.
      {QStringLiteral("2020-03-05 10:15:00"), "", Tipo::FechaHora, conHora},
      {QStringLiteral("2020-03-05"), "", Tipo::Fecha, medianoche},
      // Date items of the grid: the format tells a time stamp.
      {conHora, "%a %d/%m/%Y %X", Tipo::FechaHora, conHora},
      {conHora, "%a %d/%m/%Y", Tipo::Fecha, conHora},
      {medianoche, "", Tipo::Fecha, medianoche},
      {conHora, "", Tipo::FechaHora, conHora},
      {QDate(2020, 3, 5), "", Tipo::Fecha, medianoche},
  };
  for (const auto& c : casos) {
    const auto v = ValorCeldaExcel::Clasificar(c.valor, QString::fromLatin1(c.formato), regionVenezuela());
    EXPECT_EQ(v.tipo, c.tipo) << c.valor.toString().toStdString();
    // The wall-clock date and time, whatever the machine's time zone.
    EXPECT_EQ(v.fecha.date(), c.fecha.date()) << c.valor.toString().toStdString();
    EXPECT_EQ(v.fecha.time(), c.fecha.time()) << c.valor.toString().toStdString();
  }
  for (const char* noEsFecha : {"31/02/2020", "2020-02-30", "05/03/2020 25:00", "5/3/20", "2020-03-05x"}) {
    const auto v = ValorCeldaExcel::Clasificar(QVariant(QString::fromLatin1(noEsFecha)), {}, regionVenezuela());
    EXPECT_EQ(v.tipo, Tipo::Texto) << noEsFecha;
  }
}

TEST(ValorCeldaExcel, LosValoresConTipoSeEscribenComoSon) {
  const struct {
    QVariant valor;
    Tipo tipo;
  } casos[] = {
      {QVariant(42), Tipo::Numero},
      {QVariant(qint64(7591234567890)), Tipo::Numero},
      {QVariant(12.5), Tipo::Numero},
      // Beyond what a spreadsheet number holds exactly: text.
      {QVariant((qint64(1) << 53) + 1), Tipo::Texto},
      {QVariant(), Tipo::Vacia},
      {QVariant(QString()), Tipo::Vacia},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ValorCeldaExcel::Clasificar(c.valor, {}, regionVenezuela()).tipo, c.tipo)
        << c.valor.toString().toStdString();
  ItemReport item(QVariant(QStringLiteral("007")));
  EXPECT_EQ(ValorCeldaExcel::Clasificar(item, regionVenezuela()).texto, QStringLiteral("007"));
}

}  // namespace
