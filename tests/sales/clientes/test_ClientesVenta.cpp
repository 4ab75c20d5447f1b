// Customer services of the sale side, on each engine: C1 is a customer
// someone deactivated, with no branch yet; C2 is active and has three
// branches; a customer whose code holds a quote checks the escaping.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clientes/ClientesVenta.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

class ClientesVentaPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The doubled quote is SQL escaping; the stored code is O'B. Neither C1 nor O'B gets a branch
    // here.
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Activo) VALUES ('C1', 'UNO', 0), "
                       "('C2', 'DOS', 1), ('O''B', 'TRES', 0)"));
    // The placeholder appears twice in the text and one arg fills both, giving for example S2 with
    // the description SEDE S2.
    for (const char* s : {"DEF", "S2", "S3"})
      sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('C2', '%1', 'SEDE %1')")
              .arg(QString::fromLatin1(s)));
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and a missing row both give an invalid value, which the callers below turn into
  // 0.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // The code is placed in the SQL as given, so callers double its quote (O''B) here, while the
  // class under test receives the plain O'B.
  int activo(const QString& cliente) {
    return valor(QStringLiteral("SELECT Activo FROM Clientes WHERE idCliente = '%1'").arg(cliente)).toInt();
  }
  int sedes(const QString& cliente, const QString& sede = QStringLiteral("DEF")) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM ClientesSedes WHERE idCliente = '%1' AND idSede = '%2'")
                     .arg(cliente, sede))
        .toInt();
  }
  // An empty branch means the sale does not name one yet.
  static EncabezadoVenta venta(const char* cliente, const char* sede = "") {
    EncabezadoVenta e;
    e.idCliente = QString::fromLatin1(cliente);
    e.idSede = QString::fromLatin1(sede);
    return e;
  }
  MensajesGuionados mensajes_;
};

// Whatever takes the customer, a deactivated one stays deactivated.
TEST_P(ClientesVentaPrueba, UnClienteDesactivadoSigueDesactivado) {
  ClientesVenta c(db_);
  ASSERT_TRUE(c.AsegurarSedePrincipalCliente(QStringLiteral("C1")));
  // The second call must find the branch made by the first, which is why the count stays at one.
  ASSERT_TRUE(c.AsegurarSedePrincipalCliente(QStringLiteral("C1")));
  EXPECT_EQ(sedes(QStringLiteral("C1")), 1);
  EXPECT_EQ(activo(QStringLiteral("C1")), 0);

  // By now C1 has exactly one branch, so the sale can take it without a question.
  EncabezadoVenta e = venta("C1");
  EXPECT_TRUE(c.AsegurarSedeEntregaVenta(e));
  // This sale names a branch that is not stored yet; the call has to create it, with the quote in
  // the customer's code intact.
  EncabezadoVenta conSede = venta("O'B", "DEF");
  EXPECT_TRUE(c.AsegurarSedeEntregaVenta(conSede));
  EXPECT_EQ(sedes(QStringLiteral("O''B")), 1);
  EXPECT_EQ(activo(QStringLiteral("C1")), 0);
  EXPECT_EQ(activo(QStringLiteral("O''B")), 0);
  // The control: an active customer still reads 1, so the zeros above are not the result of a
  // column cleared for everyone.
  EXPECT_EQ(activo(QStringLiteral("C2")), 1);
}

TEST_P(ClientesVentaPrueba, SedeDeEntregaDeLaVenta) {
  ClientesVenta c(db_);
  int preguntas = 0;
  QString ofrecido;
  QString respuesta;
  // Replaces the pick-one list: it counts the questions, keeps the query offered and answers with
  // whatever the test last set. An empty answer returns false, as when nothing is chosen.
  c.EstablecerElegirSede([&](const QString& sql, QString& clave) {
    ++preguntas;
    ofrecido = sql;
    clave = respuesta;
    return !respuesta.isEmpty();
  });

  // Named already: no question.
  EncabezadoVenta e = venta("C2", "S3");
  EXPECT_TRUE(c.AsegurarSedeEntregaVenta(e));
  EXPECT_EQ(e.idSede, QStringLiteral("S3"));
  EXPECT_EQ(preguntas, 0);

  // Several branches: the user's choice among the customer's own.
  respuesta = QStringLiteral("S2");
  e = venta("C2");
  EXPECT_TRUE(c.AsegurarSedeEntregaVenta(e));
  EXPECT_EQ(e.idSede, QStringLiteral("S2"));
  EXPECT_EQ(preguntas, 1);
  clsRecordset rs;
  // Runs the query the user would have been offered, to check that it lists C2's three branches
  // and in which order.
  ASSERT_TRUE(db_.AbrirRs(rs, ofrecido));
  QStringList codigos;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idSede"));
  EXPECT_EQ(codigos, (QStringList{QStringLiteral("DEF"), QStringLiteral("S2"), QStringLiteral("S3")}));
  rs.Close();

  // None chosen: the save stops and the sale names no branch.
  respuesta.clear();
  // A new sale, because the previous call wrote S2 into the old one and a named branch is never
  // asked about.
  e = venta("C2");
  EXPECT_FALSE(c.AsegurarSedeEntregaVenta(e));
  EXPECT_TRUE(e.idSede.isEmpty());
}

// With the shared pick-one list itself: a customer with one branch gets
// it without a window.
TEST_P(ClientesVentaPrueba, UnaSolaSedeSinPreguntar) {
  ClientesVenta c(db_);
  // O'B starts with no branch at all and no chooser is set, yet the sale must end up with the main
  // one, DEF.
  EncabezadoVenta e = venta("O'B");
  EXPECT_TRUE(c.AsegurarSedeEntregaVenta(e));
  EXPECT_EQ(e.idSede, QStringLiteral("DEF"));
}

TEST_P(ClientesVentaPrueba, TelefonoParaMensajes) {
  struct Caso {
    const char* guardado;  // nullptr: NULL
    const char* esperado;
  };
  // Only a single number of eleven digits is accepted, once dashes, dots and outer blanks are
  // dropped: 0414-123.45.67 gives 04141234567. A blank inside, ten or twelve digits, or two
  // numbers give nothing. +5841412345 has eleven characters but only ten digits, so length alone
  // does not decide.
  const Caso casos[] = {
      {"0414-123.45.67", "04141234567"},
      {"  04141234567 ", "04141234567"},
      {"0414 1234567", ""},
      {"0414-123456", ""},
      {"041412345678", ""},
      {"0414123456-0212", ""},
      {"0414-1234567 / 0212-1234567", ""},
      {"+5841412345", ""},
      {"", ""},
      {nullptr, ""},
  };
  ClientesVenta c(db_);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.guardado ? k.guardado : "NULL");
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE Clientes SET Telefonos = ? WHERE idCliente = 'C2'")));
    // NULL is bound as a null of string type, so the column really holds NULL and not an empty
    // text.
    q.addBindValue(k.guardado ? QVariant(QString::fromLatin1(k.guardado)) : QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(q.exec());
    EXPECT_EQ(c.TelefonosCliente(QStringLiteral("C2")), QString::fromLatin1(k.esperado));
  }
  // An unknown customer gives the same empty text as one without a usable phone.
  EXPECT_EQ(c.TelefonosCliente(QStringLiteral("NOHAY")), QString());
}

VELMORA_EN_CADA_MOTOR(ClientesVentaPrueba);

TEST(NombreTipoDocumentoCompra, NombrePorClase) {
  // 6 and 8 share the credit note name, and values without a name of their own, including the
  // negative one, fall back to "Doc.".
  const std::pair<qint32, const char*> casos[] = {
      {0, "Factura"},         {1, "Nota de entrega"}, {2, "Presupuesto"}, {3, "Doc."}, {4, "Doc."}, {5, "Doc."},
      {6, "Nota de crédito"}, {7, "Doc."},            {8, "Nota de crédito"}, {9, "Doc."}, {-1, "Doc."},
  };
  for (const auto& [tipo, nombre] : casos)
    EXPECT_EQ(ClientesVenta::NombreTipoDocumentoCompra(tipo), QString::fromUtf8(nombre)) << tipo;
}

}  // namespace
