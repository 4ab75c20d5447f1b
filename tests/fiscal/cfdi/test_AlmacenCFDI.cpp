// The electronic invoice's record on each engine: a sale finds its
// invoice and never its credit note's, a second record of one document is
// refused, a new record is neither cancelled nor tried, a record goes with
// its document, and the state follows the row.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "cfdi/AlmacenCFDI.h"

namespace {

class AlmacenCFDIPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Ventas (idVenta) VALUES (10)");
    sql("INSERT INTO Ventas (idVenta) VALUES (11)");
    sql("INSERT INTO Ventas (idVenta) VALUES (12)");
    // Sale 10: invoice 1 with its CFDI, then credit note 2 with its own.
    // Sale 11: a printed invoice with a PDF only. Sale 12: nothing.
    factura_ = documento(10, 0, 1);
    nota_ = documento(10, 6, 2);
    impresa_ = documento(11, 0, 3);
    adjuntar(factura_, "CFDIV32");
    adjuntar(nota_, "CFDIV32");
    adjuntar(impresa_, "PDF");
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  bool intentar(const QString& s) { return QSqlQuery(db()).exec(s); }
  qint32 documento(qint32 venta, qint32 tipo, qint32 numero) {
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, %2, %3)").arg(venta).arg(tipo).arg(numero));
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT MAX(idFactura) FROM Documentos")) && q.next());
    return q.value(0).toInt();
  }
  void adjuntar(qint32 idFactura, const char* tipo) {
    sql(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario) VALUES (%1, '%2', NULL)")
            .arg(idFactura)
            .arg(QString::fromLatin1(tipo)));
  }
  qint32 factura_ = 0, nota_ = 0, impresa_ = 0;
};

TEST_P(AlmacenCFDIPrueba, ASaleFindsItsInvoiceNotItsCreditNoteNorAnotherKind) {
  AlmacenCFDI a(db_);
  EXPECT_EQ(a.IdFacturaCFDIVenta(10), factura_);
  EXPECT_EQ(a.IdFacturaCFDIVenta(11), 0) << "a printed invoice's PDF is no CFDI";
  EXPECT_EQ(a.IdFacturaCFDIVenta(12), 0);
  EXPECT_EQ(a.IdFacturaCFDIVenta(999), 0);
}

TEST_P(AlmacenCFDIPrueba, ASecondRecordOfOneDocumentAndKindIsRefused) {
  EXPECT_FALSE(intentar(
      QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo) VALUES (%1, 'CFDIV32')").arg(factura_)));
  // Another kind of the same document is another attachment.
  EXPECT_TRUE(
      intentar(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo) VALUES (%1, 'PDF')").arg(factura_)));
}

TEST_P(AlmacenCFDIPrueba, ANewRecordIsIssuedNotCancelledNotTried) {
  AlmacenCFDI a(db_);
  RegistroCFDI r;
  ASSERT_TRUE(a.Leer(factura_, r));
  EXPECT_EQ(r.EstadoActual(), RegistroCFDI::Estado::SinTimbrar);
  EXPECT_FALSE(r.CanceladoConExito);
  EXPECT_EQ(r.IntentosCancelacion, 0);
  EXPECT_EQ(r.RespuestaUltimoIntentoCancelacion, 0);
  EXPECT_TRUE(r.RFCReceptor.isEmpty());
  // Never Null, so a count of attempts plus one never turns into Null.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM DocumentosExt WHERE CanceladoConExito IS NULL OR "
                                    "IntentosCancelacion IS NULL OR RespuestaUltimoIntentoCancelacion IS NULL")) &&
              q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  EXPECT_FALSE(intentar(QStringLiteral("UPDATE DocumentosExt SET IntentosCancelacion = NULL WHERE idFactura = %1")
                            .arg(factura_)));
}

TEST_P(AlmacenCFDIPrueba, TheStateFollowsTheRow) {
  AlmacenCFDI a(db_);
  RegistroCFDI r;
  sql(QStringLiteral("UPDATE DocumentosExt SET FechaTimbrado = '2026-12-28 10:00:00', IdentificadorFiscal = "
                     "'6F9619FF-8B86-D011-B42D-00C04FC964FF', RFCReceptor = 'XAXX010101000' WHERE idFactura = %1")
          .arg(factura_));
  ASSERT_TRUE(a.Leer(factura_, r));
  EXPECT_EQ(r.EstadoActual(), RegistroCFDI::Estado::Timbrado);
  EXPECT_EQ(r.FechaTimbrado, QDateTime(QDate(2026, 12, 28), QTime(10, 0)));
  EXPECT_EQ(r.RFCReceptor, QStringLiteral("XAXX010101000"));
  EXPECT_FALSE(a.CanceladoVenta(10));
  sql(QStringLiteral("UPDATE DocumentosExt SET CanceladoConExito = 1 WHERE idFactura = %1").arg(factura_));
  ASSERT_TRUE(a.Leer(factura_, r));
  EXPECT_EQ(r.EstadoActual(), RegistroCFDI::Estado::Cancelado);
  EXPECT_TRUE(a.CanceladoVenta(10));
  EXPECT_FALSE(a.CanceladoVenta(11));
  QString error;
  EXPECT_FALSE(a.Leer(impresa_, r, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_P(AlmacenCFDIPrueba, TheRecordGoesWithItsDocument) {
  sql(QStringLiteral("DELETE FROM Documentos WHERE idFactura = %1").arg(factura_));
  AlmacenCFDI a(db_);
  RegistroCFDI r;
  EXPECT_FALSE(a.Leer(factura_, r));
  EXPECT_EQ(a.IdFacturaCFDIVenta(10), 0) << "the credit note's invoice is not the sale's";
}

VELMORA_EN_CADA_MOTOR(AlmacenCFDIPrueba);

}  // namespace
