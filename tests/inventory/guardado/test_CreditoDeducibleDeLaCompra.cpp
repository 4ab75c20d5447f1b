// "Crédito fiscal totalmente deducible" of a purchase made from a goods
// receipt in the purchase window, on each engine, for a company of each of
// the five countries with the rates its wizard gives: goods bought propose
// the box checked, and the purchase keeps what the user left in it at
// validation, also once the purchase is classified as goods bought; the
// purchases book and the VAT return read that. A credit note takes the
// mark of the purchase it affects.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "ImpuestosDelPais.h"
#include "PruebaGuardado.h"
#include "clsRecordset.h"
#include "computed/clsReporteDeclaracionIVA.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaLibroCompras.h"
#include "taxes/AlmacenImpuestos.h"
#include "ui/PanelInventarioCompra.h"
#include "ui/frmCompras.h"

namespace {

class CreditoDeducibleDeLaCompra : public PruebaGuardado {
 protected:
  void SetUp() override {
    PruebaGuardado::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    e_.db = &db_;
    e_.sesion.idCompania = e_.sesion.idSedeCompania = QStringLiteral("DEF");
    e_.sesion.usuario = QStringLiteral("compras");
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(11, 0)); };
    e_.sesion.loteAbierto = [](clsDB&) { return 0; };
    e_.permiso = [](qint32 p) { return p != PosteoCompra::kPermisoEfectivo; };
  }

  // A receipt of one general line of 100 saved with the company's rates.
  qint32 recibir(const QString& documento) {
    auto motor = std::make_shared<clsImpuesto>();
    EXPECT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    clsRenglonESInventario lineas(motor, nullptr, QStringLiteral("DEF"));
    agregar(lineas, linea("A", "4", true, "25"));
    DocumentoMercanciaEnVentana v = ventana(true);
    v.Documento = v.NumeroControl = documento;
    PosteoEntradaSalida posteo(entornoPosteo());
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    const ResultadoGuardadoMercancia s = g.Guardar(v, lineas, false, false, OrigenGuardadoMercancia::Ventana);
    EXPECT_TRUE(s.ok()) << s.mensaje.toStdString();
    return s.id;
  }

  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto(-999999)); }

  std::unique_ptr<frmCompras> ventanaCompras() {
    auto f = std::make_unique<frmCompras>(e_);
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_TRUE(f->LlenarCodigo());
    return f;
  }
  static void teclearEn(QLineEdit* caja, const QString& t) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, t);
    QTest::keyClick(caja, Qt::Key_Tab);
  }
  // A new document of supplier P01 with tax, of the kind at `indice` of the
  // document list (0 invoice, 1 credit note).
  static void nuevoDocumento(frmCompras& f, int indice, const QString& numero) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), QStringLiteral("P01"));
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f.CampoMostrar() && f.Agregar());
    f.cmbTipoDocumento()->setCurrentIndex(indice);
    emit f.cmbTipoDocumento()->activated(indice);
    teclearEn(f.txtDoc(), numero);
  }

  EntornoCompras e_;
  MensajesGuionados mensajes_;
};

TEST_P(CreditoDeducibleDeLaCompra, LaCompraGuardaLoQueQuedoEnLaCasilla) {
  const struct {
    const char* nombre;
    bool deducible;  // what the user leaves in the box, and the purchase keeps
  } casos[] = {{"as proposed", true}, {"unchecked by the user", false}};
  int n = 0;
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    sql(QStringLiteral("UPDATE Impuestos SET Activo = 0"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    // February's return is on record: March's carries nothing from it.
    sql(QStringLiteral("DELETE FROM DeclaracionIVA"));
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO DeclaracionIVA (idCompania, Periodo) VALUES (?, ?)"),
                                     nullptr, {QStringLiteral("DEF"), QDate(2026, 2, 1)}));
    const Monto impuesto = *impuestos_pais::Tasas(pais).at(0).aplicar(Mp("100"));
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nombre);
      for (const char* t : {"MovimientoCuenta_Impuestos", "MovimientoCuenta", "ComprasInventario",
                            "Compras_Impuestos", "Compras"})
        sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
      const qint32 entrada = recibir(QStringLiteral("R-%1").arg(++n));
      ASSERT_GT(entrada, 0);

      auto f = std::make_unique<frmCompras>(e_);
      f->show();
      f->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
      ASSERT_TRUE(f->LlenarCodigo());
      f->panelInventario()->EstablecerElegirProveedor([] { return QStringLiteral("P01"); });
      f->panelInventario()->EstablecerElegirDocumento(
          [entrada](const QString&, const QList<EnlacesCompraInventario::Documento>&) { return entrada; });
      QTest::keyClick(f.get(), Qt::Key_F3);
      ASSERT_TRUE(f->CampoMostrar() && f->Agregar());
      EXPECT_TRUE(f->chkCreditoFiscal()->isChecked());
      EXPECT_TRUE(f->chkCreditoFiscalDeducible()->isChecked()) << "goods bought propose it";
      EXPECT_TRUE(f->chkCreditoFiscalDeducible()->isEnabled());
      // The user leaves the box as the case says.
      if (f->chkCreditoFiscalDeducible()->isChecked() != c.deducible)
        QTest::mouseClick(f->chkCreditoFiscalDeducible(), Qt::LeftButton);
      EXPECT_EQ(f->chkCreditoFiscalDeducible()->isChecked(), c.deducible);
      f->txtDescripcion()->setFocus();
      QTest::keyClicks(f->txtDescripcion(), QStringLiteral("mercancia recibida"));
      QTest::keyClick(f->txtDescripcion(), Qt::Key_Tab);
      mensajes_.limpiar();
      mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
      QTest::mouseClick(f->bValidar(), Qt::LeftButton);
      const qint32 idCompra =
          valor(QStringLiteral("SELECT idCompra FROM Compras WHERE idEntrada = %1").arg(entrada)).toInt();
      ASSERT_GT(idCompra, 0);
      const QString de = QStringLiteral(" FROM Compras WHERE idCompra = %1").arg(idCompra);
      // Classified as goods bought, with the box as the user left it.
      EXPECT_EQ(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra") + de).toString(), QStringLiteral("CM"));
      EXPECT_EQ(valor(QStringLiteral("SELECT CreditoFiscalDeducible") + de).toInt(), c.deducible ? 1 : 0);
      EXPECT_FALSE(f->Agregar());
      EXPECT_EQ(f->chkCreditoFiscalDeducible()->isChecked(), c.deducible) << "the saved purchase on screen";

      // The purchases book's row and the VAT return read it.
      const ConsultaListadoReporte libro = ConsultaLibroCompras::Base(
          db_.Sintaxis(), AlcanceCompania{}, QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
          QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
      clsRecordset rs;
      ASSERT_TRUE(db_.AbrirRsParam(rs, libro.SQL() + ConsultaLibroCompras::OrdenLibro(), libro.Valores()));
      ASSERT_FALSE(rs.Eof());
      EXPECT_EQ(rs.Entero(QStringLiteral("cpoCREDITODEDUCIBLE")), c.deducible ? 1 : 0);
      clsReporteDeclaracionIVA declaracion(db_);
      declaracion.Preparar(QStringLiteral("DEF"), QDate(2026, 3, 14));
      ASSERT_TRUE(declaracion.DatosAnterioresListos());
      ASSERT_TRUE(declaracion.Calcular());
      EXPECT_EQ(declaracion.CreditoFiscalTotalmenteDeducible(), c.deducible ? impuesto : Monto());
    }
  }
}

// A credit note typed against a purchase shows, once its affected
// purchase is named, that purchase's "Crédito fiscal totalmente
// deducible", which it keeps (the box follows the purchase and cannot be
// changed while it does); a number not on record leaves the box to the
// user. The VAT return nets the note's credit against the purchase's: all
// of the month's credit is wholly deductible, or none of it.
TEST_P(CreditoDeducibleDeLaCompra, LaNotaTomaElDeLaCompraQueAfecta) {
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    sql(QStringLiteral("UPDATE Impuestos SET Activo = 0"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    sql(QStringLiteral("DELETE FROM DeclaracionIVA"));
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO DeclaracionIVA (idCompania, Periodo) VALUES (?, ?)"),
                                     nullptr, {QStringLiteral("DEF"), QDate(2026, 2, 1)}));
    const TasaImpuesto tasa = impuestos_pais::Tasas(pais).at(0);
    const Monto credito = *tasa.aplicar(Mp("1650")) - *tasa.aplicar(Mp("120"));
    for (const bool deducible : {true, false}) {
      SCOPED_TRACE(deducible ? "a deductible purchase" : "a purchase without it");
      for (const char* t : {"MovimientoCuenta_Impuestos", "MovimientoCuenta", "ComprasInventario",
                            "Compras_Impuestos", "Compras"})
        sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
      {
        auto f = ventanaCompras();
        nuevoDocumento(*f, 0, QStringLiteral("NE-1001"));
        ASSERT_FALSE(f->chkCreditoFiscalDeducible()->isChecked());
        if (deducible) QTest::mouseClick(f->chkCreditoFiscalDeducible(), Qt::LeftButton);
        teclearEn(f->txtDescripcion(), QStringLiteral("compra"));
        teclearEn(f->txtBI(0), QStringLiteral("1650"));
        mensajes_.limpiar();
        mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
        QTest::mouseClick(f->bValidar(), Qt::LeftButton);
        ASSERT_FALSE(f->Agregar());
      }
      auto f = ventanaCompras();
      nuevoDocumento(*f, 1, QStringLiteral("NC-0501"));
      ASSERT_TRUE(f->EsNotaCredito());
      ASSERT_FALSE(f->chkCreditoFiscalDeducible()->isChecked()) << "a new document starts without it";
      teclearEn(f->txtFacturaAfectada(), QStringLiteral("NE-9999"));
      EXPECT_FALSE(f->chkCreditoFiscalDeducible()->isChecked());
      EXPECT_TRUE(f->chkCreditoFiscalDeducible()->isEnabled()) << "no purchase of that number";
      teclearEn(f->txtFacturaAfectada(), QStringLiteral("NE-1001"));
      EXPECT_EQ(f->chkCreditoFiscalDeducible()->isChecked(), deducible);
      EXPECT_FALSE(f->chkCreditoFiscalDeducible()->isEnabled()) << "it follows its purchase";
      teclearEn(f->txtDescripcion(), QStringLiteral("devolucion"));
      teclearEn(f->txtBI(0), QStringLiteral("120"));
      mensajes_.limpiar();
      mensajes_.responder(vb::OK).responder(vb::OK);
      QTest::mouseClick(f->bValidar(), Qt::LeftButton);
      ASSERT_FALSE(f->Agregar());
      const QString nota = QStringLiteral(" FROM Compras WHERE Documento = 'NC-0501'");
      EXPECT_EQ(valor(QStringLiteral("SELECT CreditoFiscalDeducible") + nota).toInt(), deducible ? 1 : 0);
      EXPECT_EQ(valor(QStringLiteral("SELECT TipoDocumento") + nota).toInt(), 6);
      EXPECT_EQ(f->chkCreditoFiscalDeducible()->isChecked(), deducible) << "the saved note on screen";

      clsReporteDeclaracionIVA declaracion(db_);
      declaracion.Preparar(QStringLiteral("DEF"), QDate(2026, 3, 14));
      ASSERT_TRUE(declaracion.DatosAnterioresListos());
      ASSERT_TRUE(declaracion.Calcular());
      EXPECT_EQ(declaracion.TotalCreditoFiscalParaDeterminacion(), credito);
      EXPECT_EQ(declaracion.CreditoFiscalTotalmenteDeducible(), deducible ? credito : Monto());
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CreditoDeducibleDeLaCompra);
