// The lines of a count file as the listener receives them: the counts as
// the device writes them, the events in their order, a line that cannot be
// read and a line the listener refuses, and the sections that hold no
// lines.
#include <gtest/gtest.h>

#include "PruebaTransporteArchivos.h"
#include "sincronizacion/IOyenteConteo.h"
#include "sincronizacion/LectorConteoArticulos.h"
#include "sincronizacion/clsDatosTransporteXML.h"

namespace {

// What the listener saw, one text an event; it refuses the line numbered
// `rechazar`.
struct OyenteAnotador : IOyenteConteo {
  QStringList eventos;
  // Lines are numbered from 1, so the default 0 matches none and the listener accepts every line.
  qint32 rechazar = 0;
  void Iniciado() override { eventos << QStringLiteral("Iniciado"); }
  void Progreso(qint32& NumeroRenglones, qint32& RenglonActual, QString& Item, QString& Deposito, QString& Area,
                QString& Unidad, Monto& Cuenta, bool& TodoOK) override {
    EXPECT_TRUE(TodoOK);
    // The line number fills %1 and the total %2, giving "1/3". The five texts go in through one
    // arg call, so a percent sign inside an item code is not taken for a placeholder. An empty
    // area leaves two spaces in a row.
    eventos << QStringLiteral("%1/%2 %3 %4 %5 %6 %7")
                   .arg(RenglonActual)
                   .arg(NumeroRenglones)
                   .arg(Item, Deposito, Area, Unidad, Cuenta.toString());
    if (RenglonActual == rechazar) TodoOK = false;
  }
  void Finalizado(bool& ConExito) override {
    eventos << (ConExito ? QStringLiteral("Finalizado true") : QStringLiteral("Finalizado false"));
  }
};

// Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, while 12.50000000001 is past
// the half and gives 13. The range is judged after rounding, so 2147483647.4 still fits and
// 2147483647.5 does not. The point is the decimal sign ("1.000" is 1) and needs digits on both
// sides; commas, exponents and non-ASCII digits are refused.
TEST(LectorConteoArticulos, LasCuentasComoLasEscribeElDispositivo) {
  const struct {
    const char* texto;
    // No value means the text was refused, which differs from a count of 0 such as "0.5" gives.
    std::optional<qint32> cuenta;
  } casos[] = {
      {"7", 7},
      {" 8 ", 8},
      {"+3", 3},
      {"-4", -4},
      {"12.5", 12},
      {"13.5", 14},
      {"-2.5", -2},
      {"-3.5", -4},
      {"12.50000000001", 13},
      {"12.4999999999", 12},
      {"0.5", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483647.4", 2147483647},
      {"2147483647.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1,5", std::nullopt},
      {"1.000", 1},
      {"1e3", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"doce", std::nullopt},
      {"١٢", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(LectorConteoArticulos::LeerCuenta(QString::fromUtf8(c.texto)), c.cuenta);
  }
}

class LectorConteo : public PruebaTransporteArchivos {
 protected:
  // Reads the count document into the listener; the log as the window
  // would show it, one entry a line.
  bool leer(const QByteArray& xml, OyenteAnotador& oyente) {
    // Must outlive the reading: a pugi node is only a handle into its document and owns nothing.
    clsDatosTransporteXML t(local_);
    EXPECT_TRUE(t.AbrirDatos(archivo(xml), false));
    const pugi::xml_node conteos = LectorConteoArticulos::Seccion(t);
    EXPECT_TRUE(conteos);
    // EXPECT_TRUE does not stop the function, and ASSERT_TRUE cannot be used in one that returns
    // bool, hence the explicit exit.
    if (!conteos) return false;
    LectorConteoArticulos::Avisos a;
    a.log = [this](const QString& texto) { log_ << texto; };
    // Completes the entry that log added last, so log has to be called before it; on an empty list
    // last() would be invalid.
    a.logOK = [this](bool ok) { log_.last() += ok ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR"); };
    a.barra = [this](qint32 minimo, qint32 maximo) { barras_ << QStringLiteral("%1-%2").arg(minimo).arg(maximo); };
    LectorConteoArticulos lector(a);
    const bool ok = lector.LeerRenglones(conteos, oyente);
    error_ = lector.Error();
    return ok;
  }
  // These two grow with each call of leer, whereas error_ is replaced by each reading that gets as
  // far as the lines.
  QStringList log_, barras_;
  QString error_;
};

TEST_P(LectorConteo, TresRenglonesEnSuOrden) {
  OyenteAnotador o;
  // Comments and spaces between the lines are no lines; the element name of
  // a line does not matter.
  const QByteArray xml = conteo({renglon("A1", "12.5"), QStringLiteral("<!-- pausa -->\n  "),
                                 renglon("A2", "13.5", "D2", "CAJA"),
                                 QStringLiteral("<Otro><Cuenta>3</Cuenta><Unidad>UND</Unidad><Area></Area>"
                                                "<Deposito>PRINCIPAL</Deposito><Item>A'3</Item></Otro>")});
  EXPECT_TRUE(leer(xml, o));
  // The total is 3 because the comment is not counted. The third line has its children in reverse
  // order, so they must be found by name and not by position.
  EXPECT_EQ(o.eventos, (QStringList{QStringLiteral("Iniciado"), QStringLiteral("1/3 A1 PRINCIPAL A1 UND 12"),
                                    QStringLiteral("2/3 A2 D2 A1 CAJA 14"), QStringLiteral("3/3 A'3 PRINCIPAL  UND 3"),
                                    QStringLiteral("Finalizado true")}));
  EXPECT_EQ(log_, (QStringList{QStringLiteral("Leyendo: A1, PRINCIPAL ...OK"), QStringLiteral("Leyendo: A2, D2 ...OK"),
                               QStringLiteral("Leyendo: A'3, PRINCIPAL ...OK")}));
  // The bar first takes the number of lines as its range and goes back to 1-100 when the reading
  // ends.
  EXPECT_EQ(barras_, (QStringList{QStringLiteral("1-3"), QStringLiteral("1-100")}));
  EXPECT_TRUE(error_.isEmpty());
}

// The bad line stands between two good ones, to show both what was delivered before it and that
// reading does not resume. The empty <R/> lacks every element, yet the error names Item, the first
// one looked for.
TEST_P(LectorConteo, UnRenglonQueNoSeLeeDetieneLaLectura) {
  const struct {
    const char* nombre;
    QString malo;
    QString error;
  } casos[] = {
      {"sin Unidad",
       QStringLiteral("<R><Item>B</Item><Deposito>P</Deposito><Area>1</Area><Cuenta>1</Cuenta></R>"),
       QStringLiteral("Al renglón 2 le falta el elemento Unidad.")},
      {"sin Cuenta",
       QStringLiteral("<R><Item>B</Item><Deposito>P</Deposito><Area>1</Area><Unidad>U</Unidad></R>"),
       QStringLiteral("Al renglón 2 le falta el elemento Cuenta.")},
      {"sin Item", QStringLiteral("<R/>"), QStringLiteral("Al renglón 2 le falta el elemento Item.")},
      {"cuenta con coma", renglon("B", "1,5"),
       QStringLiteral("La cuenta del renglón 2 no es un número entero válido: \"1,5\"")},
      {"cuenta que no cabe", renglon("B", "3000000000"),
       QStringLiteral("La cuenta del renglón 2 no es un número entero válido: \"3000000000\"")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Entries of the previous case would otherwise break the size check below.
    log_.clear();
    OyenteAnotador o;
    EXPECT_FALSE(leer(conteo({renglon("A", "1"), c.malo, renglon("C", "1")}), o));
    // The line before was handed over; none after it.
    EXPECT_EQ(o.eventos, (QStringList{QStringLiteral("Iniciado"), QStringLiteral("1/3 A PRINCIPAL A1 UND 1"),
                                      QStringLiteral("Finalizado false")}));
    EXPECT_EQ(error_, c.error);
    // One entry for the good line and one for the error: the bad line gets no "Leyendo" entry.
    // Asserted, since the next check indexes the list.
    ASSERT_EQ(log_.size(), 2);
    EXPECT_EQ(log_[1], c.error + QStringLiteral(" ...ERROR"));
  }
}

TEST_P(LectorConteo, UnRenglonRechazadoDetieneLaLectura) {
  OyenteAnotador o;
  o.rechazar = 2;
  QStringList r;
  for (int i = 1; i <= 5; ++i) r << renglon(QStringLiteral("I%1").arg(i), QString::number(i));
  EXPECT_FALSE(leer(conteo(r), o));
  EXPECT_EQ(o.eventos, (QStringList{QStringLiteral("Iniciado"), QStringLiteral("1/5 I1 PRINCIPAL A1 UND 1"),
                                    QStringLiteral("2/5 I2 PRINCIPAL A1 UND 2"), QStringLiteral("Finalizado false")}));
  // A refused line was read well, so it keeps its "Leyendo" entry, marked ERROR, and error_ stays
  // empty; only an unreadable line sets an error text.
  EXPECT_EQ(log_, (QStringList{QStringLiteral("Leyendo: I1, PRINCIPAL ...OK"),
                               QStringLiteral("Leyendo: I2, PRINCIPAL ...ERROR")}));
  EXPECT_TRUE(error_.isEmpty());
}

// A missing section and one without child elements both give an empty node, but with different
// messages. Text and comments do not count as elements.
TEST_P(LectorConteo, SeccionesSinRenglones) {
  const struct {
    const char* nombre;
    QByteArray xml;
    QString aviso;
  } casos[] = {
      {"sin Conteos", documento(QStringLiteral("ConteoArticulos"), kGuid, QStringLiteral("<Seriales/>")),
       QStringLiteral("El archivo de transporte está vacío")},
      {"Conteos vacio", conteo({}), QStringLiteral("El archivo de transporte no contiene elementos")},
      {"Conteos con solo texto", conteo({QStringLiteral("  texto <!-- x --> ")}),
       QStringLiteral("El archivo de transporte no contiene elementos")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case expects exactly one message, so those of the case before must go.
    mensajes_.limpiar();
    clsDatosTransporteXML t(local_);
    ASSERT_TRUE(t.AbrirDatos(archivo(c.xml), false));
    EXPECT_FALSE(LectorConteoArticulos::Seccion(t));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, c.aviso);
  }
}

}  // namespace

// The TEST_P cases need this instantiation to run; the table of counts is a plain TEST, as
// LeerCuenta needs no database.
VELMORA_EN_CADA_MOTOR(LectorConteo);
