// The review lists of the documents recorded by their totals, on each
// engine: only the window's own documents of the selected company and
// branch, never a point-of-sale sale nor an item sale, newest first; the
// invoice and credit-note lists by their document rows, the customer list
// by a code with a quote in it, and the number search by invoice number.
#include <gtest/gtest.h>

#include "PruebaPorTotales.h"
#include "backoffice/ConsultasDocumentosPorTotales.h"
#include "backoffice/ControlAperturaVenta.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

using Q = ConsultasDocumentosPorTotales;

class ListasPorTotales : public PruebaPorTotales {
 protected:
  qint32 nuevo(const char* cliente, const char* numero, qint32 tipo = 0, const char* afectada = "") {
    DocumentoPorTotales d = documento(db_, 30);
    d.idCliente = QString::fromUtf8(cliente);
    d.Numero = QString::fromLatin1(numero);
    d.TipoDocumento = tipo;
    d.FacturaAfectada = QString::fromLatin1(afectada);
    const ResultadoPosteoVenta r = guardar(d);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  }
  std::vector<qint32> lista(qint32 modo, const QString& cliente = {}, qint32 numero = 0) {
    ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"),
                                 ControlAperturaVenta::Ventana::DocumentoPorTotales, [](qint32) { return true; });
    const QString sql = Q::Sql(db_.Sintaxis(), control, modo, cliente, numero);
    std::vector<qint32> ids;
    if (sql.isEmpty()) return ids;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sql, {.avisarError = false})) << sql.toStdString();
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Valor(0).toInt());
    return ids;
  }
};

TEST_P(ListasPorTotales, SoloLosDocumentosDeLaSede) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('O''B', 'CON COMILLA')"));
  const qint32 factura = nuevo("C1", "1520");
  const qint32 nota = nuevo("C1", "12", DocumentoPorTotales::NotaCredito, "1520");
  const qint32 comilla = nuevo("O'B", "1521");
  // Not this window's, or not this branch's: never listed.
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'OTRA', 'DEF')"));
  const qint32 otraSede = nuevo("C2", "1522");
  sql(QStringLiteral("UPDATE Ventas SET idSedeCompania = 'OTRA' WHERE idVenta = %1").arg(otraSede));
  const qint32 deArticulos = nuevo("C2", "1523");
  sql(QStringLiteral("UPDATE Ventas SET EsNota = 0 WHERE idVenta = %1").arg(deArticulos));
  const qint32 pos = nuevo("C2", "1524");
  sql(QStringLiteral("UPDATE Ventas SET PuntoDeVenta = 1 WHERE idVenta = %1").arg(pos));
  // An annulled document is listed (marked) where its document row is.
  const qint32 anulada = nuevo("C2", "1525");
  sql(QStringLiteral("UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1").arg(anulada));

  const struct {
    const char* caso;
    qint32 modo;
    QString cliente;
    qint32 numero;
    std::vector<qint32> ids;
  } casos[] = {
      {"all", Q::kTodos, {}, 0, {anulada, comilla, nota, factura}},
      {"invoices", Q::kFacturas, {}, 0, {anulada, comilla, factura}},
      {"credit notes", Q::kNotasCredito, {}, 0, {nota}},
      {"a customer with a quote", Q::kPorCliente, QStringLiteral("O'B"), 0, {comilla}},
      {"no customer chosen", Q::kPorCliente, {}, 0, {anulada, comilla, nota, factura}},
      {"by invoice number", Q::kPorNumero, {}, 1520, {factura}},
      {"an annulled one by number", Q::kPorNumero, {}, 1525, {anulada}},
      {"a number only a credit note has", Q::kPorNumero, {}, 12, {}},
      {"another branch's number", Q::kPorNumero, {}, 1522, {}},
      {"a separator", 1, {}, 0, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(lista(c.modo, c.cliente, c.numero), c.ids);
  }
  EXPECT_EQ(Q::Limite(Q::kTodos), 2500);
  EXPECT_EQ(Q::Limite(Q::kPorNumero), 0);
}

// A credit note's "Factura" column shows the number of the invoice it
// affects; an invoice of another customer with the note's own number is
// never taken for it.
TEST_P(ListasPorTotales, LaNotaMuestraSuFactura) {
  nuevo("C1", "1520");
  nuevo("C2", "12");
  const qint32 nota = nuevo("C1", "12", DocumentoPorTotales::NotaCredito, "1520");
  ControlAperturaVenta control(db_, QStringLiteral("DEF"), QStringLiteral("DEF"),
                               ControlAperturaVenta::Ventana::DocumentoPorTotales, [](qint32) { return true; });
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, Q::Sql(db_.Sintaxis(), control, Q::kNotasCredito, {}, 0), {.avisarError = false}));
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Valor(0).toInt(), nota);
  EXPECT_EQ(rs.Valor(QStringLiteral("Factura")).toString().toInt(), 1520);
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ListasPorTotales);
