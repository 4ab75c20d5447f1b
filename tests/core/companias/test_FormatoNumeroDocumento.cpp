// A document's number spelled one way for a company of each country, and
// the database engines spelling it as the program does, so a list, a book
// and a printed document read the number the till showed.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "PaisDePrueba.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"

namespace {

using F = FormatoNumeroDocumento;

const char* const kPaises[] = {"VE", "DO", "MX", "CO", "PA"};

bool dominicana(const char* pais) { return QLatin1String(pais) == QLatin1String("DO"); }

// The document kinds as their series number them: the default series
// without a prefix, a series with one, and the Dominican voucher series
// (tax credit, final consumer, debit and credit notes, an electronic one).
TEST(FormatoNumeroDocumento, CadaPaisYCadaClaseDeDocumento) {
  struct Caso {
    const char* que;
    const char* prefijo;
    qint64 numero;
    const char* fuera;  // outside the Dominican Republic
    const char* dominicana;
  };
  const Caso casos[] = {
      {"factura de la serie DEF", "", 42, "00042", "00042"},
      {"factura con prefijo", "A-", 7, "A-00007", "A-00007"},
      {"nota de crédito con prefijo", "NC", 12, "NC00012", "NC00012"},
      {"número más largo que el ancho", "A-", 1234567, "A-1234567", "A-1234567"},
      {"número cero", "", 0, "00000", "00000"},
      {"crédito fiscal", "B01", 1, "B0100001", "B0100000001"},
      {"consumidor final", "B02", 345, "B0200345", "B0200000345"},
      {"nota de débito", "B03", 9, "B0300009", "B0300000009"},
      {"nota de crédito", "B04", 9, "B0400009", "B0400000009"},
      {"serie escrita en minúscula", "b14", 15, "b1400015", "b1400000015"},
      {"comprobante electrónico", "E31", 1, "E3100001", "E310000000001"},
      {"secuencia que llena sus ocho cifras", "B01", 99999999, "B0199999999", "B0199999999"},
      {"un tipo de una cifra no es un NCF", "B1", 5, "B100005", "B100005"},
      {"ni uno de tres", "B011", 5, "B01100005", "B01100005"},
      {"ni otra letra", "A01", 5, "A0100005", "A0100005"},
      {"ni con un blanco", "B01 ", 5, "B01 00005", "B01 00005"},
  };
  for (const char* pais : kPaises) {
    SCOPED_TRACE(pais);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.que);
      const QString esperado = QString::fromLatin1(dominicana(pais) ? c.dominicana : c.fuera);
      const QString prefijo = QString::fromLatin1(c.prefijo);
      EXPECT_EQ(F::Texto(prefijo, c.numero, QString::fromLatin1(pais)), esperado);
      // The number as a row's text, and the country in lower case.
      EXPECT_EQ(F::Texto(prefijo, QString::number(c.numero), QString::fromLatin1(pais).toLower()), esperado);
    }
  }
}

TEST(FormatoNumeroDocumento, SinPaisEsElDeLaCompaniaActual) {
  PaisDePrueba compania(QStringLiteral("DO"));
  EXPECT_EQ(F::Texto(QStringLiteral("B01"), 1), QStringLiteral("B0100000001"));
  compania.pais = QStringLiteral("CO");
  EXPECT_EQ(F::Texto(QStringLiteral("B01"), 1), QStringLiteral("B0100001"));
}

TEST(FormatoNumeroDocumento, UnTextoQueNoEsUnNumeroQuedaComoEsta) {
  for (const char* numero : {"", "12A", "-3", "1.5"})
    EXPECT_EQ(F::Texto(QStringLiteral("A-"), QString::fromLatin1(numero), QStringLiteral("VE")),
              QStringLiteral("A-") + QString::fromLatin1(numero))
        << numero;
  EXPECT_EQ(F::Texto(QStringLiteral("A-"), QStringLiteral(" 12 "), QStringLiteral("VE")), QStringLiteral("A-00012"));
}

// The engines spell each stored document as the program does, the odd
// prefixes included (an accented letter, a full-width digit, a blank):
// what the SQL of a list or a book shows is what the till and the printed
// document show.
class FormatoNumeroDocumentoEnElMotor : public PruebaConEsquema {
 protected:
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
};

TEST_P(FormatoNumeroDocumentoEnElMotor, ElMotorEscribeElNumeroComoElPrograma) {
  sql(QStringLiteral("INSERT INTO Ventas (idCliente, idSede) VALUES ('DEF', 'DEF')"));
  const struct {
    const char* prefijo;  // nullptr: NULL
    qint64 numero;
  } filas[] = {{nullptr, 42}, {"A-", 7}, {"B01", 1},         {"b02", 12345}, {"E31", 3},
               {"B0100", 4},  {"B1", 5}, {"É31", 6},         {"B0\uFF11", 7}, {" B01", 8},
               {"B01", 123456789}, {"E31", 0}};
  qint32 id = 0;
  for (const auto& f : filas) {
    ++id;
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero) "
                                         "VALUES (?, (SELECT MAX(idVenta) FROM Ventas), ?, ?, ?)")));
    // A kind a row, so that no two rows share a number of one series.
    q.addBindValue(id);
    q.addBindValue(id);
    q.addBindValue(f.numero);
    q.addBindValue(f.prefijo ? QVariant(QString::fromUtf8(f.prefijo)) : QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  for (const char* pais : kPaises) {
    SCOPED_TRACE(pais);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idFactura, PrefijoNumero, Numero, ") +
                       F::SQL(s, QStringLiteral("PrefijoNumero"), QStringLiteral("Numero"), QString::fromLatin1(pais)) +
                       QStringLiteral(" AS Texto FROM Documentos ORDER BY idFactura")))
        << q.lastError().text().toStdString();
    int leidas = 0;
    while (q.next()) {
      ++leidas;
      SCOPED_TRACE(q.value(0).toInt());
      EXPECT_EQ(q.value(3).toString(),
                F::Texto(q.value(1).toString(), q.value(2).toLongLong(), QString::fromLatin1(pais)));
    }
    EXPECT_EQ(leidas, id);
    // A sale without the document (a list's LEFT JOIN) shows no number.
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idSede) VALUES ('DEF', 'DEF')"));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ") +
                       F::SQL(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero"), QString::fromLatin1(pais)) +
                       QStringLiteral(" FROM Ventas V LEFT JOIN Documentos D ON D.idVenta = V.idVenta WHERE V.idVenta = "
                                      "(SELECT MAX(idVenta) FROM Ventas)")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull()) << q.value(0).toString().toStdString();
  }
}

VELMORA_EN_CADA_MOTOR(FormatoNumeroDocumentoEnElMotor);

}  // namespace
