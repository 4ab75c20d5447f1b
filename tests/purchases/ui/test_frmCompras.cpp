// Card 35 on each engine: a purchase typed for a supplier and posted, then
// shown read-only with its number; an expense; a stored purchase opened by
// number only within the session's company and branch, its empty dates
// shown empty, and Page Up/Page Down within the same scope; and the
// administrators' F7.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PaisDePrueba.h"
#include "ServicioPrestado.h"
#include "ServiciosFichas.h"
#include "fichas/FabricaFichas.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "taxes/clsImpuesto.h"
#include "ui/CamposFormulario.h"
#include "compras/ImpuestosEntradaCompra.h"
#include "ui/PanelInventarioCompra.h"
#include "ui/frmCompras.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class FichaCompras : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
             "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR UNO')",
         })
      sql(s);
    e_.db = &db_;
    e_.sesion.idCompania = QStringLiteral("C1");
    e_.sesion.idSedeCompania = QStringLiteral("S1");
    e_.sesion.usuario = QStringLiteral("compras");
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0)); };
    e_.sesion.loteAbierto = [](clsDB&) { return 0; };
    e_.permiso = [this](qint32 p) { return (p != 613 || efectivo_) && !(sinDerechos_ && p == 614); };
    e_.esAdministrador = [this] { return administrador_; };
    e_.abrirConversionEntradas = [this](QWidget*) { ++conversiones_; };
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString& titulo, int) {
      globos_ << caja->objectName() + QStringLiteral(": ") + titulo + QStringLiteral(" | ") + texto;
    });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    PruebaConEsquema::TearDown();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  qint32 compra(const char* compania, const char* sede, const char* fechaFactura, const char* proveedor = "P01") {
    sql(QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, "
                       "FechaFactura, Vencimiento, Descripcion, TipoDocumento, Documento, SubTotal, Impuesto, Total) "
                       "VALUES (0, '%1', '%2', '%3', '2026-02-01 08:00:00', %4, '2026-02-11 08:00:00', 'GASTO', 0, "
                       "'D-1', 75, 0, 75)")
            .arg(QLatin1String(compania), QLatin1String(sede), QLatin1String(proveedor),
                 fechaFactura ? QStringLiteral("'%1'").arg(QLatin1String(fechaFactura)) : QStringLiteral("NULL")));
    return valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }
  std::unique_ptr<frmCompras> abrir() {
    auto f = std::make_unique<frmCompras>(e_);
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_TRUE(f->LlenarCodigo());
    return f;
  }
  void proveedor(frmCompras& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  void teclear(QLineEdit* caja, const QString& t) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, t);
    QTest::keyClick(caja, Qt::Key_Tab);
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  EntornoCompras e_;
  MensajesGuionados mensajes_;
  bool administrador_ = false;
  bool sinDerechos_ = false;
  bool efectivo_ = false;
  QStringList globos_;
  int conversiones_ = 0;
};

}  // namespace

TEST_P(FichaCompras, UnaCompraTecleadaSeValidaYQuedaALaVista) {
  auto f = abrir();
  proveedor(*f, QStringLiteral("p01"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->lbNumeroCompra()->text(), QStringLiteral("Nuevo"));
  EXPECT_EQ(f->lblNombreProveedor()->text(), QStringLiteral("PROVEEDOR UNO"));
  EXPECT_EQ(f->cmbTipoOperacion()->currentIndex(), 1);
  EXPECT_TRUE(f->chkCreditoFiscal()->isChecked());
  EXPECT_EQ(f->dtFecha()->dateTime(), QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
  EXPECT_EQ(f->lblBi(0)->text(), QStringLiteral("Base Imponible Alicuota 16%:"));
  EXPECT_EQ(f->lblImp(0)->text(), QStringLiteral("IVA 16%:"));

  teclear(f->txtDoc(), QStringLiteral("ab-123 "));
  EXPECT_EQ(f->txtDoc()->text(), QStringLiteral("AB-123"));
  EXPECT_EQ(f->txtControl()->text(), QStringLiteral("AB-123"));
  teclear(f->txtDiasVence(), QStringLiteral("30"));
  EXPECT_EQ(f->dtFechaVence()->date(), QDate(2026, 3, 31));
  teclear(f->txtDescripcion(), QStringLiteral("compra de papel"));
  teclear(f->txtBI(0), QStringLiteral("100"));
  EXPECT_EQ(f->Montos().ImpuestoDeClase[0], M("16"));
  EXPECT_EQ(f->Montos().TotalDeCompra, M("116"));

  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
  EXPECT_TRUE(hubo(QStringLiteral("¿Desea registrar el pago en este momento?")));
  EXPECT_TRUE(hubo(QStringLiteral("Transacción realizada con éxito")));
  ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
  const qint32 id = valor(QStringLiteral("SELECT idCompra FROM Compras")).toInt();
  EXPECT_EQ(f->UltimaCompraGuardada(), id);
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM Compras")).toString(), QStringLiteral("AB-123"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Compras")).toString(), QStringLiteral("COMPRA DE PAPEL"));
  EXPECT_EQ(valor(QStringLiteral("SELECT RealizadoPor FROM Compras")).toString(), QStringLiteral("COMPRAS"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Total FROM Compras"))), M("116"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Debe FROM MovimientoCuenta"))), M("116"));

  // The saved purchase is on screen, read-only.
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->idCompra(), id);
  EXPECT_EQ(f->lbNumeroCompra()->text(), QString::number(id));
  EXPECT_EQ(f->bValidar()->text(), QStringLiteral("C&uentas"));
  EXPECT_TRUE(f->txtBI(0)->isReadOnly());
  EXPECT_FALSE(f->cmbTipoOperacion()->isEnabled());
  EXPECT_EQ(f->txtCodigo()->text(), QStringLiteral("P01"));

  // Left, the window waits for the next supplier: what is typed replaces
  // the last one's code instead of joining it.
  f->bCancelar()->click();
  ASSERT_FALSE(f->CampoMostrar());
  ASSERT_TRUE(f->cmbCodigo()->hasFocus());
  QTest::keyClicks(f->cmbCodigo(), QStringLiteral("p01"));
  EXPECT_EQ(f->cmbCodigo()->currentText().toUpper(), QStringLiteral("P01"));
}

// A purchase with tax validated with every amount at zero is refused on the
// first amount box, the one the user types in; the locked total never gets
// the focus, and a click into another amount box is not swallowed.
TEST_P(FichaCompras, UnaCompraEnCeroSeRechazaEnUnaCajaQueSeTeclea) {
  auto f = abrir();
  proveedor(*f, QStringLiteral("P01"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->ConImpuesto());
  teclear(f->txtDoc(), QStringLiteral("9"));
  teclear(f->txtDescripcion(), QStringLiteral("sin montos"));
  globos_.clear();
  mensajes_.limpiar();
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 0);
  ASSERT_EQ(globos_.size(), 1) << globos_.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(globos_.front().startsWith(f->txtExento()->objectName() + QStringLiteral(": ")))
      << globos_.front().toStdString();
  EXPECT_TRUE(globos_.front().endsWith(QStringLiteral("Monto debe ser mayor que 0,00"))) << globos_.front().toStdString();
  EXPECT_TRUE(f->txtExento()->hasFocus());
  EXPECT_FALSE(f->txtTotalGeneral()->hasFocus());
  QTest::mouseClick(f->txtBI(0), Qt::LeftButton);
  EXPECT_TRUE(f->txtBI(0)->hasFocus());
  teclear(f->txtBI(0), QStringLiteral("100"));
  EXPECT_EQ(f->Montos().TotalDeCompra, M("116"));
}

// The supplier's credit days are proposed on a new purchase, as a sale
// proposes the customer's; the due date follows them and is stored.
// In Venezuela a supplier whose card holds no valid tax id (a C.I. saved
// without its check digit) is refused when it is chosen, with the message
// the validation gives, before anything of the purchase is typed; a valid
// one opens the purchase.
TEST_P(FichaCompras, UnProveedorSinRifValidoSeRechazaAlElegirlo) {
  e_.esVenezuela = true;
  e_.identidadFiscal = [] { return std::make_unique<clsInfoFiscalClienteVE>(); };
  for (const auto& [rif, abre] : {std::pair{"V87654321", false}, std::pair{"J123456784", true}}) {
    SCOPED_TRACE(rif);
    sql(QStringLiteral("UPDATE Proveedores SET RIF = '%1' WHERE idProveedor = 'P01'").arg(QLatin1String(rif)));
    auto f = abrir();
    mensajes_.limpiar();
    proveedor(*f, QStringLiteral("P01"));
    EXPECT_EQ(f->CampoMostrar(), abre);
    EXPECT_EQ(hubo(QStringLiteral("Se requiere un proveedor con RIF válido")), !abre);
  }
}

TEST_P(FichaCompras, LaCompraProponeLosDiasDeCreditoDelProveedor) {
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, DiasCredito) VALUES ('P15', 'QUINCE DIAS', 15)");
  const struct {
    const char* proveedor;
    const char* dias;
    QDate vence;
  } casos[] = {{"p15", "15", QDate(2026, 3, 16)}, {"P01", "0", QDate(2026, 3, 1)}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.proveedor);
    sql("DELETE FROM MovimientoCuenta");
    sql("DELETE FROM Compras");
    auto f = abrir();
    proveedor(*f, QString::fromLatin1(c.proveedor));
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->txtDiasVence()->text(), QLatin1String(c.dias));
    EXPECT_EQ(f->dtFechaVence()->date(), c.vence);
    teclear(f->txtDoc(), QStringLiteral("F-1"));
    teclear(f->txtDescripcion(), QStringLiteral("compra"));
    teclear(f->txtBI(0), QStringLiteral("100"));
    mensajes_.limpiar();
    mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento FROM Compras")).toDateTime().date(), c.vence);
  }
}

// F3 over a goods receipt of a supplier with 15 days of credit: the new
// purchase shows and books the receipt's lines (a general, a reduced and an
// exempt line, the taxes the lines carry) and owes on the receipt's own due
// date or, when the receipt falls due on its own date, on the supplier's 15
// days from the purchase's date, as a typed purchase does; what is shown is
// what is stored.
TEST_P(FichaCompras, UnaCompraDesdeUnaEntradaTomaSusRenglonesYElPlazoDelProveedor) {
  sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA_80', 'IVA', "
      "0.08, 'ALICUOTA REDUCIDA', 1, 1)");
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, DiasCredito) VALUES ('P15', 'QUINCE DIAS', 15)");
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ITEM A')");
  const struct {
    const char* nombre;
    const char* vence;  // the receipt's due date
    const char* dias;
    QDate venceCompra;
    const char* observaciones;  // the receipt's remarks (NULL for none)
    const char* descripcion;    // proposed for the purchase; %1 the receipt
  } casos[] = {
      {"no term of its own: the supplier's", "2026-02-25 00:00:00", "15", QDate(2026, 3, 16), nullptr,
       "ENTRADA DE MERCANCÍA %1, DOC. F-88"},
      {"its own term", "2026-03-27 00:00:00", "26", QDate(2026, 3, 27), " papel de\n febrero ", "papel de febrero"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCuenta");
    sql("DELETE FROM ComprasInventario");
    sql("DELETE FROM Compras_Impuestos");
    sql("DELETE FROM Compras");
    sql(QStringLiteral("INSERT INTO IngresoMercancia (idCompania, idSedeCompania, idProveedor, MovimientoRealizado, "
                       "Anulado, Documento, NumeroControl, NumeroPedido, FechaCreacion, FechaValidacion, FechaDoc, "
                       "Vence, SubTotal, Impuestos, GranTotal, Observaciones) VALUES ('C1', 'S1', 'P15', 1, 0, "
                       "'F-88', 'CT-88', 'PD-88', '2026-02-26 09:00:00', '2026-02-26 09:00:00', "
                       "'2026-02-25 00:00:00', '%1', 190, 20, 210, %2)")
            .arg(QLatin1String(c.vence),
                 c.observaciones ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.observaciones))
                                 : QStringLiteral("NULL")));
    const qint32 entrada = valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt();
    // base, tax, class, exempt
    const struct {
      const char* base;
      const char* impuesto;
      int clase;
      int exento;
    } lineas[] = {{"100", "16", 0, 0}, {"50", "4", 1, 0}, {"40", "0", 0, 1}};
    for (const auto& l : lineas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Tipo, idItem, idIngreso, "
                         "Cant, PrecioUnitario, PrecioTotalNeto, Impuesto, ClaseI, Exento, Valido) VALUES ('C1', "
                         "'S1', 0, 'A', %1, 1, %2, %2, %3, %4, %5, 1)")
              .arg(entrada)
              .arg(QLatin1String(l.base), QLatin1String(l.impuesto))
              .arg(l.clase)
              .arg(l.exento));

    auto f = abrir();
    f->panelInventario()->EstablecerElegirProveedor([] { return QStringLiteral("P15"); });
    f->panelInventario()->EstablecerElegirDocumento(
        [entrada](const QString&, const QList<EnlacesCompraInventario::Documento>&) { return entrada; });
    QTest::keyClick(f.get(), Qt::Key_F3);
    ASSERT_TRUE(f->CampoMostrar());
    ASSERT_TRUE(f->Agregar());
    EXPECT_EQ(f->txtDoc()->text(), QStringLiteral("F-88"));
    EXPECT_EQ(f->txtDiasVence()->text(), QLatin1String(c.dias));
    EXPECT_EQ(f->dtFechaVence()->date(), c.venceCompra);
    // What the window shows is what the receipt's lines add up to.
    const auto caja = [](QLineEdit* e) { return Monto::leer(e->text()).value_or(Monto(-1)); };
    EXPECT_EQ(caja(f->txtBI(0)), M("100"));
    EXPECT_EQ(caja(f->txtImpuesto(0)), M("16"));
    EXPECT_EQ(caja(f->txtBI(1)), M("50"));
    EXPECT_EQ(caja(f->txtImpuesto(1)), M("4"));
    EXPECT_EQ(caja(f->txtExento()), M("40"));
    EXPECT_EQ(caja(f->txtTotalGeneral()), M("210"));

    // The receipt names the purchase: nothing needs typing to validate it.
    const QString descripcion = QString::fromUtf8(c.descripcion).arg(entrada);
    EXPECT_EQ(f->txtDescripcion()->text(), descripcion);
    mensajes_.limpiar();
    mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
    const QString compra = QStringLiteral(" FROM Compras WHERE idEntrada = %1").arg(entrada);
    EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SubTotal") + compra)), M("190"));
    EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Impuesto") + compra)), M("20"));
    EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Total") + compra)), M("210"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento") + compra).toDateTime().date(), c.venceCompra);
    EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion") + compra).toString(), descripcion.toUpper());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras_Impuestos")).toInt(), 2);
    EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SUM(Impuesto) FROM Compras_Impuestos"))), M("20"));
    // The payable is the receipt's total, due when the purchase is.
    EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Debe FROM MovimientoCuenta"))), M("210"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta")).toDateTime().date(), c.venceCompra);
  }
}

// F3 over a receipt whose line and charges do not make the total it
// stored: the window says so and takes none of its amounts, neither in the
// boxes nor in the taxes it books; the purchase typed then is only what was
// typed.
TEST_P(FichaCompras, UnaEntradaQueNoSumaSuTotalSeAvisaYNoDejaMontos) {
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ITEM A')");
  sql("INSERT INTO IngresoMercancia (idCompania, idSedeCompania, idProveedor, MovimientoRealizado, Anulado, Documento, "
      "FechaCreacion, FechaValidacion, FechaDoc, Vence, SubTotal, CargosNoImponibles, Impuestos, GranTotal) VALUES "
      "('C1', 'S1', 'P01', 1, 0, 'F-90', '2026-02-26 09:00:00', '2026-02-26 09:00:00', '2026-02-25 00:00:00', "
      "'2026-03-27 00:00:00', 100, 5, 16, 116)");
  const qint32 entrada = valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt();
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Tipo, idItem, idIngreso, Cant, "
                     "PrecioUnitario, PrecioTotalNeto, Impuesto, ClaseI, Exento, Valido) VALUES ('C1', 'S1', 0, 'A', "
                     "%1, 1, 100, 100, 16, 0, 0, 1)")
          .arg(entrada));
  auto f = abrir();
  f->panelInventario()->EstablecerElegirProveedor([] { return QStringLiteral("P01"); });
  f->panelInventario()->EstablecerElegirDocumento(
      [entrada](const QString&, const QList<EnlacesCompraInventario::Documento>&) { return entrada; });
  mensajes_.limpiar();
  QTest::keyClick(f.get(), Qt::Key_F3);
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(hubo(ImpuestosEntradaCompra::TextoTotalDescuadrado(entrada)));
  EXPECT_EQ(f->Montos().BaseDeClase[0], Monto());
  EXPECT_EQ(f->Montos().ExentoDeCompra, Monto());
  EXPECT_EQ(f->Montos().TotalDeCompra, Monto());

  teclear(f->txtDescripcion(), QStringLiteral("compra de la entrada"));
  teclear(f->txtBI(0), QStringLiteral("50"));
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Total FROM Compras"))), M("58"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SUM(BaseImponible + Exento) FROM Compras_Impuestos"))),
            M("50"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Debe FROM MovimientoCuenta"))), M("58"));
}

TEST_P(FichaCompras, UnaNotaDeCreditoPideLaFacturaAfectadaYReintentaConLosMismosSignos) {
  auto f = abrir();
  proveedor(*f, QStringLiteral("P01"));
  ASSERT_TRUE(f->CampoMostrar());
  f->cmbTipoDocumento()->setCurrentIndex(1);
  emit f->cmbTipoDocumento()->activated(1);
  EXPECT_TRUE(f->EsNotaCredito());
  EXPECT_TRUE(f->txtFacturaAfectada()->isEnabled());
  teclear(f->txtDoc(), QStringLiteral("NC-1"));
  teclear(f->txtDescripcion(), QStringLiteral("devolucion"));
  teclear(f->txtBI(0), QStringLiteral("100"));
  mensajes_.limpiar();
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_EQ(globos_, QStringList{QStringLiteral("txtFacturaAfectada: Compras y Gastos Varios | Debe especificar un "
                                                "número de factura afectada cuando se registra una nota de crédito o "
                                                "débito")});
  EXPECT_TRUE(f->txtFacturaAfectada()->hasFocus());
  EXPECT_FALSE(hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 0);
  EXPECT_TRUE(f->Agregar());

  // Without either posting right the attempt fails and nothing is kept.
  teclear(f->txtFacturaAfectada(), QStringLiteral("F-9"));
  sinDerechos_ = true;
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Debe tener habilitado al menos uno de estos dos permisos")));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 0);
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->Motor().TotalImpuestoGlobal(), M("16"));

  sinDerechos_ = false;
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
  EXPECT_FALSE(hubo(QStringLiteral("¿Desea registrar el pago en este momento?")));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Total FROM Compras"))), M("-116"));
  EXPECT_EQ(valor(QStringLiteral("SELECT DocumentoAfectado FROM Compras")).toString(), QStringLiteral("F-9"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SUM(Impuesto) FROM Compras_Impuestos"))), M("-16"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idOrigenMovimientoCuenta FROM MovimientoCuenta")).toString(),
            QStringLiteral("NCCOMPRA"));
}

// A supplier's credit note settled with the register's cash brings the
// money back: the question offers to put it into the register, and the
// movement is an income of the drawer, taken even when the drawer is
// empty; a purchase is offered the payment out of it.
TEST_P(FichaCompras, UnaNotaDeCreditoEnEfectivoIngresaALaCaja) {
  efectivo_ = true;
  e_.cajaAbierta = [] { return true; };
  std::vector<bool> devoluciones;
  e_.elegirFormaPago = [&](QWidget*, qint32, bool devolucion) {
    devoluciones.push_back(devolucion);
    return 2;
  };
  EXPECT_EQ(PosteoCompra::TextosFormaPago(false),
            (QStringList{QStringLiteral("Registrar a Cuentas por Pagar"), QStringLiteral("Pagar con efectivo de Caja")}));
  EXPECT_EQ(PosteoCompra::TextosFormaPago(true), (QStringList{QStringLiteral("Registrar a Cuentas por Pagar"),
                                                              QStringLiteral("Ingresar en efectivo a Caja")}));
  auto f = abrir();
  proveedor(*f, QStringLiteral("P01"));
  ASSERT_TRUE(f->CampoMostrar());
  f->cmbTipoDocumento()->setCurrentIndex(1);
  emit f->cmbTipoDocumento()->activated(1);
  ASSERT_TRUE(f->EsNotaCredito());
  teclear(f->txtDoc(), QStringLiteral("NC-50"));
  teclear(f->txtFacturaAfectada(), QStringLiteral("F-9"));
  teclear(f->txtDescripcion(), QStringLiteral("nc devolucion compra"));
  teclear(f->txtBI(0), QStringLiteral("100"));
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_EQ(devoluciones, std::vector<bool>{true});
  ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta")).toInt(), 0);
  const QString caja = QStringLiteral(" FROM MovimientoCaja WHERE idCompra IS NOT NULL");
  ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*)") + caja).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idOperacionCaja") + caja).toString(), QStringLiteral("DEVOLCOMPRA"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Entrada") + caja).toInt(), 1);
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Monto") + caja)), M("116"));

  // The next document, a purchase, pays out of the register.
  devoluciones.clear();
  sql("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, idOperacionCaja, Monto, "
      "Entrada, Fecha) VALUES ('DEF', 'C1', 'S1', 'EFECTIVO', 'APERTURA', 500, 0, '2026-03-01 08:00:00')");
  f.reset();
  auto g = abrir();
  proveedor(*g, QStringLiteral("P01"));
  ASSERT_TRUE(g->CampoMostrar());
  ASSERT_FALSE(g->EsNotaCredito());
  teclear(g->txtDoc(), QStringLiteral("F-10"));
  teclear(g->txtDescripcion(), QStringLiteral("compra"));
  teclear(g->txtBI(0), QStringLiteral("100"));
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(g->bValidar(), Qt::LeftButton);
  EXPECT_EQ(devoluciones, std::vector<bool>{false});
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 2);
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SUM(Monto)") + caja)), M("0"));
}

// With the list of matching suppliers open, the first Enter opens the
// purchase: for the code typed and for a supplier chosen in the list.
TEST_P(FichaCompras, ConLaListaDeProveedoresAbiertaElPrimerEnterAbreLaCompra) {
  for (const bool elegido : {false, true}) {
    SCOPED_TRACE(elegido ? "chosen in the list" : "typed");
    auto f = abrir();
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f->cmbCodigo(), elegido ? QStringLiteral("p") : QStringLiteral("p01"));
    QAbstractItemView* lista = f->cmbCodigo()->completer()->popup();
    ASSERT_TRUE(lista->isVisible());
    if (elegido) lista->setCurrentIndex(lista->model()->index(0, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_TRUE(f->Agregar());
    EXPECT_EQ(f->lblNombreProveedor()->text(), QStringLiteral("PROVEEDOR UNO"));
  }
}

// The supplier card as a clerk uses it from the purchase: opened blank on
// the code typed, it saves the supplier (or is closed without saving) and
// hands back the code saved.
namespace {
class FichaProveedorTecleada : public ServiciosFichas {
 public:
  explicit FichaProveedorTecleada(std::function<void(const QString&)> insertar) : insertar_(std::move(insertar)) {}
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString* devuelta) override {
    peticiones.push_back(p);
    if (devuelta) devuelta->clear();
    if (!guardar) return true;
    insertar_(p.claveAgregar);
    if (devuelta) *devuelta = p.claveAgregar;
    return true;
  }
  std::vector<PeticionFicha> peticiones;
  bool guardar = true;

 private:
  std::function<void(const QString&)> insertar_;
};
}  // namespace

// A tax id typed for a supplier not registered opens the supplier card to
// add it; once saved there the purchase opens for it. Closed without a
// save, the code box says the supplier is not registered, as before.
// The supplier's code is its tax id, whole as long as the company country's
// ones are (as the supplier card takes it): a Panamanian RUC, a Mexican
// natural person's RFC, a Dominican cédula; what runs over the country's
// length is cut there.
TEST_P(FichaCompras, ElCodigoDelProveedorTomaElLargoDeLaIdentificacionDelPais) {
  const struct {
    const char* pais;
    const char* tecleado;
    const char* codigo;
  } casos[] = {
      {"PA", "2588017-1-831938", "2588017-1-831938"},
      {"MX", "GODE561231GR8", "GODE561231GR8"},
      {"DO", "0010123456789", "0010123456789"},
      {"CO", "900123456-78", "900123456-78"},
      {"VE", "J-301234567-89", "J-301234567-"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    PaisDePrueba compania{QString::fromLatin1(c.pais)};
    sql(QStringLiteral("DELETE FROM Proveedores WHERE idProveedor <> 'P01'"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('%1', 'PROVEEDOR %2')")
            .arg(QLatin1String(c.codigo), QLatin1String(c.pais)));
    globos_.clear();
    auto f = abrir();
    proveedor(*f, QString::fromLatin1(c.tecleado));
    EXPECT_TRUE(globos_.isEmpty()) << globos_.join(u'\n').toStdString();
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->CodigoProveedor(), QLatin1String(c.codigo));
    EXPECT_EQ(f->lblNombreProveedor()->text(), QStringLiteral("PROVEEDOR ") + QLatin1String(c.pais));
  }
}

TEST_P(FichaCompras, UnProveedorNoRegistradoSeCreaDesdeLaCompraYSigue) {
  FichaProveedorTecleada ficha([this](const QString& codigo) {
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('%1', 'HIELOS DEL SUR')").arg(codigo));
  });
  PrestarServicio<ServiciosFichas>(&ficha);
  FabricaFichas::Registrar(1, [](qint32) -> FichaRegistro* { return nullptr; });
  e_.crearProveedor = &EntornoCompras::ProveedorNuevoEnFicha;
  for (const bool guardar : {false, true}) {
    SCOPED_TRACE(guardar ? "saved in the card" : "card closed");
    ficha.guardar = guardar;
    ficha.peticiones.clear();
    globos_.clear();
    auto f = abrir();
    proveedor(*f, QStringLiteral("j301234567"));
    ASSERT_EQ(ficha.peticiones.size(), 1u);
    const PeticionFicha& p = ficha.peticiones[0];
    EXPECT_EQ(p.numero, 1);
    EXPECT_TRUE(p.clave.isEmpty());
    EXPECT_EQ(p.claveAgregar, QStringLiteral("J301234567"));
    EXPECT_TRUE(p.cerrarAlGuardar);
    EXPECT_EQ(p.padre, f.get());
    if (!guardar) {
      EXPECT_FALSE(f->CampoMostrar());
      ASSERT_EQ(globos_.size(), 1);
      EXPECT_TRUE(globos_[0].contains(QStringLiteral("El proveedor J301234567 no está registrado.")))
          << globos_[0].toStdString();
      continue;
    }
    EXPECT_TRUE(globos_.isEmpty()) << globos_.join(u'\n').toStdString();
    ASSERT_TRUE(f->CampoMostrar());
    EXPECT_TRUE(f->Agregar());
    EXPECT_EQ(f->CodigoProveedor(), QStringLiteral("J301234567"));
    EXPECT_EQ(f->lblNombreProveedor()->text(), QStringLiteral("HIELOS DEL SUR"));
  }
  FabricaFichas::Quitar(1);
  PrestarServicio<ServiciosFichas>(nullptr);
}

TEST_P(FichaCompras, UnGastoLlevaSoloSuTotal) {
  auto f = abrir();
  proveedor(*f, QStringLiteral("DEF"));
  ASSERT_TRUE(f->CampoMostrar());
  f->cmbTipoOperacion()->setCurrentIndex(0);
  emit f->cmbTipoOperacion()->activated(0);
  EXPECT_FALSE(f->ConImpuesto());
  EXPECT_FALSE(f->txtDoc()->isVisible());
  EXPECT_FALSE(f->txtBI(0)->isVisible());
  EXPECT_FALSE(f->chkCreditoFiscal()->isChecked());
  EXPECT_FALSE(f->txtTotalGeneral()->isReadOnly());
  teclear(f->txtDescripcion(), QStringLiteral("taxi"));
  teclear(f->txtTotalGeneral(), QStringLiteral("75"));
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT Fiscal FROM Compras")).toInt(), 0);
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Impuesto FROM Compras"))), M("0"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT Total FROM Compras"))), M("75"));
  EXPECT_EQ(valor(QStringLiteral("SELECT FechaFactura FROM Compras")).toDateTime(),
            valor(QStringLiteral("SELECT FechaCreacion FROM Compras")).toDateTime());
  // The next purchase starts with the operation type chosen last.
  f->bCancelar()->click();
  proveedor(*f, QStringLiteral("P01"));
  EXPECT_EQ(f->cmbTipoOperacion()->currentIndex(), 0);
}

// Started from the register, an expense paid with its cash: above the
// drawer the cashier is told the cash there and nothing is stored; the
// same window, with an amount the drawer holds, stores it and its cash
// movement.
TEST_P(FichaCompras, UnGastoEnEfectivoQueLaCajaNoCubreSeRechaza) {
  efectivo_ = true;
  e_.cajaAbierta = [] { return true; };
  e_.elegirFormaPago = [](QWidget*, qint32, bool) { return 2; };
  sql("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, idOperacionCaja, Monto, "
      "Entrada, Fecha) VALUES ('DEF', 'C1', 'S1', 'EFECTIVO', 'APERTURA', 50, 0, '2026-03-01 08:00:00')");
  auto f = abrir();
  proveedor(*f, QStringLiteral("DEF"));
  ASSERT_TRUE(f->CampoMostrar());
  // "GASTOS VARIOS" is the first type: the cashier goes up to it.
  f->cmbTipoOperacion()->setFocus();
  QTest::keyClick(f->cmbTipoOperacion(), Qt::Key_Up);
  ASSERT_FALSE(f->ConImpuesto());
  teclear(f->txtDescripcion(), QStringLiteral("hielo"));
  teclear(f->txtTotalGeneral(), QStringLiteral("75"));
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("El efectivo en caja (50,00) no alcanza para pagar 75,00 en efectivo.")));
  EXPECT_FALSE(hubo(QStringLiteral("Transacción realizada con éxito")));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja")).toInt(), 1);
  // What was typed stays for another try.
  EXPECT_TRUE(f->CampoMostrar());
  teclear(f->txtTotalGeneral(), QStringLiteral("40"));
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Transacción realizada con éxito")));
  ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idOperacionCaja FROM MovimientoCaja WHERE idCompra IS NOT NULL")).toString(),
            QStringLiteral("GASTOS"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja"))), M("10"));
}

// The payment question of a cashier who may pay both ways: started from
// the register ("Compra o gasto") it proposes the register's cash, the
// purchase register opened anywhere else proposes the payables.
TEST_P(FichaCompras, DesdeLaCajaSeProponePagarConSuEfectivo) {
  efectivo_ = true;
  e_.cajaAbierta = [] { return true; };
  sql("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, idOperacionCaja, Monto, "
      "Entrada, Fecha) VALUES ('DEF', 'C1', 'S1', 'EFECTIVO', 'APERTURA', 500, 0, '2026-03-01 08:00:00')");
  std::vector<qint32> propuestas;
  e_.elegirFormaPago = [&](QWidget*, qint32 propuesta, bool) {
    propuestas.push_back(propuesta);
    return 0;  // the question cancelled: nothing posted
  };
  for (const bool desdeCaja : {true, false}) {
    SCOPED_TRACE(desdeCaja ? "from the register" : "from the purchases ribbon");
    propuestas.clear();
    auto f = abrir();
    if (desdeCaja) f->local_InfoAdicional(PosteoCompra::OrigenCaja());
    proveedor(*f, QStringLiteral("DEF"));
    ASSERT_TRUE(f->CampoMostrar());
    f->cmbTipoOperacion()->setFocus();
    QTest::keyClick(f->cmbTipoOperacion(), Qt::Key_Up);
    teclear(f->txtDescripcion(), QStringLiteral("hielo"));
    teclear(f->txtTotalGeneral(), QStringLiteral("75"));
    mensajes_.limpiar();
    mensajes_.responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    EXPECT_EQ(propuestas, std::vector<qint32>{desdeCaja ? PosteoCompra::Efectivo : PosteoCompra::CuentasPorPagar});
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 0);
  }
}

TEST_P(FichaCompras, UnaCompraGuardadaSeAbreSoloEnSuEmpresaYSede) {
  const qint32 conFecha = compra("C1", "S1", "2026-01-31 00:00:00");
  const qint32 sinFecha = compra("C1", "S1", nullptr);
  const qint32 otraSede = compra("C1", "S2", "2026-01-31 00:00:00");
  const qint32 otraEmpresa = compra("C2", "S1", "2026-01-31 00:00:00");
  const qint32 ultima = compra("C1", "S1", "2026-01-15 00:00:00", "DEF");
  auto f = abrir();
  ASSERT_TRUE(f->AbrirCompra(conFecha));
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->dtFechaFactura()->date(), QDate(2026, 1, 31));
  EXPECT_EQ(f->txtDiasVence()->text(), QStringLiteral("10"));
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("GASTO"));
  EXPECT_TRUE(f->txtTotalGeneral()->isReadOnly());
  // A NULL date shows empty, not the previous purchase's.
  ASSERT_TRUE(f->AbrirCompra(sinFecha));
  EXPECT_EQ(f->dtFechaFactura()->dateTime(), f->dtFechaFactura()->minimumDateTime());
  EXPECT_EQ(f->dtFechaFactura()->text().trimmed(), QString());
  EXPECT_FALSE(f->AbrirCompra(otraSede));
  EXPECT_FALSE(f->AbrirCompra(otraEmpresa));
  EXPECT_FALSE(f->AbrirCompra(999999));

  // A number comes as a number: anything else opens nothing.
  f->RegistroUnico(true);
  for (const QString& id : {QStringLiteral("1 OR 1=1"), QStringLiteral("%1; DELETE FROM Compras").arg(conFecha),
                            QStringLiteral("abc")}) {
    ArgumentosLlenarForm a;
    a.id = id;
    EXPECT_FALSE(f->Local_LlenarForm(a)) << id.toStdString();
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras")).toInt(), 5);
  ArgumentosLlenarForm a;
  a.id = QString::number(sinFecha);
  ASSERT_TRUE(f->Local_LlenarForm(a));
  f->RegistroUnico(false);

  // Paging stays in the company and branch; Ctrl limits it to the supplier.
  ASSERT_TRUE(f->AbrirCompra(sinFecha));
  QTest::keyClick(f.get(), Qt::Key_PageDown);
  EXPECT_EQ(f->idCompra(), ultima);
  QTest::keyClick(f.get(), Qt::Key_PageUp);
  EXPECT_EQ(f->idCompra(), sinFecha);
  QTest::keyClick(f.get(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(f->idCompra(), sinFecha);  // no later purchase of P01 here
  QTest::keyClick(f.get(), Qt::Key_PageUp);
  EXPECT_EQ(f->idCompra(), conFecha);
  (void)otraEmpresa;
}

TEST_P(FichaCompras, LaCorreccionDelEncabezadoPreguntaConSuTextoYNoSeEncuentraASiMisma) {
  sql("UPDATE Proveedores SET RIF = 'J123456784' WHERE idProveedor = 'P01'");
  const qint32 id = compra("C1", "S1", "2026-01-31 00:00:00");
  sql(QStringLiteral("UPDATE Compras SET Fiscal = 1 WHERE idCompra = %1").arg(id));
  auto f = abrir();
  ASSERT_TRUE(f->AbrirCompra(id));
  ASSERT_TRUE(f->ConImpuesto());
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  EXPECT_TRUE(f->ValidarAntesDeGuardar(true));
  EXPECT_TRUE(hubo(QStringLiteral("¿Seguro desea guardar los datos del encabezado?")));
  EXPECT_TRUE(globos_.isEmpty());
  // The header is corrected to the document of another purchase of the supplier: it is found.
  const qint32 otra = compra("C1", "S1", "2026-01-31 00:00:00");
  sql(QStringLiteral("UPDATE Compras SET Fiscal = 1, Documento = 'D-2' WHERE idCompra = %1").arg(otra));
  auto* doc = f->findChild<QLineEdit*>(QStringLiteral("txtDoc"));
  ASSERT_NE(doc, nullptr);
  doc->setText(QStringLiteral("D-2"));
  EXPECT_FALSE(f->ValidarAntesDeGuardar(true));
  ASSERT_EQ(globos_.size(), 1);
  EXPECT_TRUE(globos_[0].startsWith(QStringLiteral("txtDoc: Documento repetido | Ya existe otra compra")));
}

TEST_P(FichaCompras, F7SoloParaElGrupoDeAdministradores) {
  auto f = abrir();
  mensajes_.limpiar();
  QTest::keyClick(f.get(), Qt::Key_F7);
  EXPECT_EQ(conversiones_, 0);
  EXPECT_TRUE(hubo(QStringLiteral("Favor inicie el sistema como usuario DEF")));
  administrador_ = true;
  QTest::keyClick(f.get(), Qt::Key_F7);
  EXPECT_EQ(conversiones_, 1);
  // The key acts with the focus in a box of the window too, once.
  auto* codigo = f->findChild<QComboBox*>(QStringLiteral("cmbCodigo"));
  ASSERT_NE(codigo, nullptr);
  ASSERT_NE(codigo->lineEdit(), nullptr);
  QTest::keyClick(codigo->lineEdit(), Qt::Key_F7);
  EXPECT_EQ(conversiones_, 2);
}

VELMORA_EN_CADA_MOTOR(FichaCompras);
