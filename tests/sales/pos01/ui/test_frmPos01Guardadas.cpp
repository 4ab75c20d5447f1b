// The keyboard point of sale with stored sales (offscreen, each engine):
// a sale opened from the review is shown by its state, its customer box
// changes the stored customer only while no money moved for it, its
// document is issued and the window cleared, the header the window hands
// the document, and the window on hold.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

#include "PruebaPos01.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "documentos/IRutasEmisionFactura.h"
#include "servicios/IEditorRenglonServicio.h"

namespace {

// Grants 174 and writes its events on the connection it is handed.
class SeguridadGuardadas : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso == 174;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32 codigo, const QString&,
                       qint32, clsDB* db, const QString&) override {
    return db && db->EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                                     "CodigoRegistroNumerico) VALUES (?, ?, ?, ?, ?)"),
                                      nullptr, {QDateTime::currentDateTime(), tipo, nombre, descripcion, codigo});
  }
};

class RutasGrabadas : public IRutasEmisionFactura {
 public:
  QStringList emitidos;
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override {
    emitidos << QStringLiteral("reporte %1 %2").arg(idVenta).arg(tipo);
    return true;
  }
};

class frmPos01Guardadas : public PruebaPos01 {
 protected:
  void SetUp() override {
    PruebaPos01::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    RegistroServicios::Instalar<IRutasEmisionFactura>(rutas_);
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')"));
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'DOS')"));
  }
  void TearDown() override {
    ventana_.reset();
    RegistroServicios::Retirar<IRutasEmisionFactura>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaPos01::TearDown();
  }
  qint32 venta(bool realizada, bool anulado = false) {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, VentaRealizada, "
                       "Anulado, PuntoDeVenta, SubTotal, GranTotal) VALUES ('C1', 'DEF', 'DEF', 'DEF', %1, %2, 1, "
                       "10, 10)")
            .arg(int(realizada))
            .arg(int(anulado)));
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT MAX(idVenta) AS N FROM Ventas")));
    return rs.Entero(QStringLiteral("N"));
  }
  QString guardado(qint32 id) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idCliente FROM Ventas WHERE idVenta = %1").arg(id)));
    return rs.Texto(QStringLiteral("idCliente"));
  }
  // The window showing sale `id`, chosen from the review list.
  frmPos01& mostrando(qint32 id) {
    frmPos01& f = ventana();
    f.BuscarVentaRevision = [id](const QString&) { return QString::number(id); };
    EXPECT_TRUE(f.AbrirVentaGuardada(0, -1));
    return f;
  }
  std::shared_ptr<SeguridadGuardadas> seguridad_ = std::make_shared<SeguridadGuardadas>();
  std::shared_ptr<RutasGrabadas> rutas_ = std::make_shared<RutasGrabadas>();
};

TEST_P(frmPos01Guardadas, AStoredSaleIsShownByItsState) {
  struct Caso {
    const char* nombre;
    bool realizada, anulado;
    bool agregar;
    const char* foco;
  };
  const Caso casos[] = {{"not completed: reopens for entry", false, false, true, nullptr},
                        {"completed: read-only, ready to issue", true, false, false, "bEmitir"},
                        {"annulled: read-only, on the article button", true, true, false, "bArticulo"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 id = venta(c.realizada, c.anulado);
    frmPos01& f = mostrando(id);
    EXPECT_EQ(f.Agregar(), c.agregar);
    EXPECT_TRUE(f.CampoMostrar());
    EXPECT_FALSE(f.cmbCodigo_->isEnabled());
    EXPECT_EQ(f.CodigoDelCliente(), "C1");
    EXPECT_EQ(f.txtNombreCliente_->text(), "UNO");
    EXPECT_EQ(f.chkAnulado_->isChecked(), c.anulado);
    EXPECT_EQ(f.Venta().Encabezado().idVenta, id);
    if (c.foco) EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.foco));
    // Nothing was written by showing it.
    EXPECT_EQ(guardado(id), "C1");
  }
}

// The service lines of the sale remember whom they serve.
class ServiciosConPaciente : public IEditorRenglonServicio {
 public:
  void PacienteVenta(const QString& p) override { paciente = p; }
  QString PacienteVenta() const override { return paciente; }
  QString paciente;
};

// A kept visit opened again is still its patient's: the service lines
// added to it serve him, as when it was kept; a sale of no patient names
// none.
TEST_P(frmPos01Guardadas, AKeptVisitOpenedAgainKeepsItsPatient) {
  for (const char* paciente : {"LUIS", ""}) {
    SCOPED_TRACE(paciente);
    auto servicios = std::make_shared<ServiciosConPaciente>();
    RegistroServicios::Instalar<IEditorRenglonServicio>(servicios);
    const qint32 id = venta(false);
    if (*paciente)
      sql(QStringLiteral("UPDATE Ventas SET PacientePredeterminado = '%1' WHERE idVenta = %2")
              .arg(QLatin1String(paciente))
              .arg(id));
    frmPos01& f = mostrando(id);
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.CodigoDelCliente(), "C1");
    EXPECT_EQ(f.Venta().Renglones().Servicios().PacienteVenta(), QString::fromLatin1(paciente));
    EXPECT_EQ(f.Venta().Encabezado().PacientePredeterminado, QString::fromLatin1(paciente));
    ventana_.reset();
    RegistroServicios::Retirar<IEditorRenglonServicio>();
  }
}

TEST_P(frmPos01Guardadas, AListClosedWithoutAChoiceOpensNothing) {
  frmPos01& f = ventana();
  f.BuscarVentaRevision = [](const QString&) { return QString(); };
  EXPECT_FALSE(f.AbrirVentaGuardada(1, -1));
  EXPECT_FALSE(f.CampoMostrar());
  bool preguntado = false;
  f.PedirNumeroRevision = [&](const QString&, qint32&) { return !(preguntado = true); };
  EXPECT_FALSE(f.AbrirVentaGuardada(3, -1));
  EXPECT_TRUE(preguntado);
}

TEST_P(frmPos01Guardadas, TheCustomerBoxChangesAShownCompletedSaleOnlyWhileNoMoneyMoved) {
  const qint32 id = venta(true);
  frmPos01& f = mostrando(id);
  f.CodigoDelCliente(QStringLiteral("C2"));
  EXPECT_EQ(guardado(id), "C2");
  EXPECT_EQ(f.Venta().Encabezado().idCliente, "C2");
  EXPECT_EQ(f.txtNombreCliente_->text(), "DOS");
  EXPECT_TRUE(mensajes_.preguntas().empty());

  sql(QStringLiteral("INSERT INTO MovimientoCaja (idVenta, idCaja, idOperacionCaja, Monto) VALUES (%1, 'DEF', "
                     "NULL, 10)")
          .arg(id));
  f.CodigoDelCliente(QStringLiteral("C1"));
  EXPECT_EQ(guardado(id), "C2");
  EXPECT_EQ(f.CodigoDelCliente(), "C2") << "the box shows the customer the sale still has";
  EXPECT_EQ(f.txtNombreCliente_->text(), "DOS");
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
}

TEST_P(frmPos01Guardadas, ACustomerGivenWhileASaleIsEnteredStoresNothing) {
  const qint32 id = venta(true);
  frmPos01& f = ventanaConVenta();
  f.CodigoDelCliente(QStringLiteral("C2"));
  EXPECT_EQ(f.txtNombreCliente_->text(), "DOS");
  EXPECT_EQ(guardado(id), "C1");
  EXPECT_EQ(f.Venta().Encabezado().idVenta, 0);
}

TEST_P(frmPos01Guardadas, IssuingTheShownSaleClearsTheWindowForTheNext) {
  const qint32 id = venta(true);
  frmPos01& f = mostrando(id);
  const int reposos = entorno_->reposos;
  EXPECT_TRUE(f.EmitirVentaAbierta());
  EXPECT_EQ(rutas_->emitidos, QStringList{QStringLiteral("reporte %1 0").arg(id)});
  EXPECT_TRUE(f.VentaLimpiada());
  // The issue rests the display, and so does the customer box taking the
  // focus for the next customer.
  EXPECT_TRUE(f.cmbCodigo_->hasFocus());
  EXPECT_EQ(entorno_->reposos, reposos + 2);

  // A sale being entered has nothing to issue; the display still goes idle.
  frmPos01& g = ventanaConVenta();
  const int antes = entorno_->reposos;
  EXPECT_FALSE(g.EmitirVentaAbierta());
  EXPECT_EQ(rutas_->emitidos.size(), 1);
  EXPECT_EQ(entorno_->reposos, antes + 1);
}

// After the shown sale's document is issued (to the screen or the
// printer) the window holds no sale: the commands that act on one are off,
// so a click on them neither annuls nor opens a sale for the customer still
// in the box; typing a customer there opens the next sale.
TEST_P(frmPos01Guardadas, AfterIssuingTheClearedWindowOffersNothingToAnnulOrIssue) {
  const qint32 id = venta(true);
  frmPos01& f = mostrando(id);
  ASSERT_TRUE(f.bAnular_->isEnabled());
  ASSERT_TRUE(f.bEmitir_->isEnabled());
  QTest::mouseClick(f.bEmitir_, Qt::LeftButton);
  ASSERT_EQ(rutas_->emitidos.size(), 1);
  ASSERT_TRUE(f.VentaLimpiada());
  EXPECT_EQ(f.CodigoDelCliente(), "C1");
  EXPECT_TRUE(f.cmbCodigo_->isEnabled());
  for (QPushButton* b : {f.bAnular_, f.bEmitir_, f.bSeriales_, f.bValidar_, f.bDescuento_, f.bElim_, f.bRetenciones_})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  const auto filas = [this] {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) AS N, SUM(Anulado) AS A FROM Ventas")));
    return QStringLiteral("%1/%2").arg(rs.Entero(QStringLiteral("N"))).arg(rs.Entero(QStringLiteral("A")));
  };
  const QString antes = filas();
  QTest::mouseClick(f.bAnular_, Qt::LeftButton);
  QTest::keyClick(&f, Qt::Key_N, Qt::AltModifier);
  QTest::keyClick(&f, Qt::Key_E, Qt::AltModifier);
  EXPECT_FALSE(f.Agregar());
  EXPECT_TRUE(f.VentaLimpiada());
  EXPECT_EQ(f.Venta().Encabezado().idVenta, 0);
  EXPECT_EQ(rutas_->emitidos.size(), 1);
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);

  f.cmbCodigo_->setFocus();
  f.cmbCodigo_->lineEdit()->selectAll();
  QTest::keyClicks(f.cmbCodigo_, QStringLiteral("C2"));
  tecla(f.cmbCodigo_, Qt::Key_Return);
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.txtNombreCliente_->text(), "DOS");
  EXPECT_FALSE(f.bAnular_->isEnabled());
  EXPECT_FALSE(f.bEmitir_->isEnabled());
  EXPECT_EQ(filas(), antes);
}

TEST_P(frmPos01Guardadas, TheHeaderCarriesTheWindowsCustomerSalespersonAndDefaults) {
  frmPos01& f = ventanaConVenta();
  f.CodigoDelCliente(QStringLiteral("C2"));
  f.Venta().DescuentoGlobal(Monto(3));
  EncabezadoVenta e = f.Venta().Encabezado();
  e.EsNota = true;
  e.Borrador = true;
  e.CotizarEn = 2;
  e.MonedaExtranjeraUtilizada = QStringLiteral("USD");
  f.Venta().Encabezado(e);
  f.PrepararDatosVenta(false);
  const EncabezadoVenta h = f.Venta().Encabezado();
  EXPECT_EQ(h.idCliente, "C2");
  EXPECT_EQ(h.idUsuario, f.cmbVendedor_->currentText());
  EXPECT_EQ(h.OtroDescuento, Monto(3));
  EXPECT_FALSE(h.EsNota);
  EXPECT_FALSE(h.Borrador);
  EXPECT_TRUE(h.PuntoDeVenta);
  EXPECT_EQ(h.CotizarEn, 0);
  EXPECT_TRUE(h.MonedaExtranjeraUtilizada.isEmpty());
  EXPECT_EQ(h.RealizadoPor, "ANA");
}

TEST_P(frmPos01Guardadas, OnHoldTheDisplayGoesIdleAndTheWindowHides) {
  frmPos01& f = ventanaConVenta();
  const int antes = entorno_->reposos;
  f.PonerEnEspera();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(entorno_->reposos, antes + 1);
  EXPECT_TRUE(f.TieneVenta());
}

// A return of the shown sale: a partial one waits with its message while
// the user removes lines; a complete one goes to validation at once.
TEST_P(frmPos01Guardadas, AReturnOfTheShownSaleIsPreparedAsANewSale) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARTICULO')"));
  for (const bool parcial : {true, false}) {
    SCOPED_TRACE(parcial ? "partial" : "complete");
    const qint32 id = venta(true);
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, idDeposito) VALUES (2, 'A', "
                       "%1, 2, 'DEF')")
            .arg(id));
    frmPos01& f = mostrando(id);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    mensajes_.limpiar();
    f.PrepararDevolucion(parcial);
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.Venta().Encabezado().idVenta, 0);
    EXPECT_EQ(f.Venta().Encabezado().idVentaAfectada, id);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(-2));
    EXPECT_EQ(f.CodigoDelCliente(), "C1");
    bool avisoParcial = false;
    for (const auto& p : mensajes_.preguntas())
      if (p.titulo == QString::fromUtf8("Devolución Parcial")) avisoParcial = true;
    EXPECT_EQ(avisoParcial, parcial);
    if (!parcial) EXPECT_FALSE(mensajes_.preguntas().empty()) << "the validation asked or told something";
    // Nothing was stored by preparing it.
    EXPECT_EQ(guardado(id), "C1");
  }
}

// "Devolución Completa" of a sale of 2 already returned by 1 proposes the
// 1 left, for a complete and for a partial return alike.
TEST_P(frmPos01Guardadas, AReturnOfASaleReturnedInPartProposesWhatIsLeft) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARTICULO')"));
  for (const bool parcial : {false, true}) {
    SCOPED_TRACE(parcial ? "partial" : "complete");
    const qint32 id = venta(true);
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, idDeposito) VALUES (2, 'A', "
                       "%1, 2, 'DEF')")
            .arg(id));
    const qint32 devuelta = venta(true);
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = %1, GranTotal = -5 WHERE idVenta = %2").arg(id).arg(devuelta));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, idDeposito) VALUES (2, 'A', "
                       "%1, -1, 'DEF')")
            .arg(devuelta));
    frmPos01& f = mostrando(id);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    mensajes_.limpiar();
    f.PrepararDevolucion(parcial);
    EXPECT_EQ(f.Venta().Encabezado().idVentaAfectada, id);
    ASSERT_EQ(f.Venta().Renglones().RenglonesNoQuitados(), 1);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(-1));
  }
}

// A new sale of a customer with a layaway offers it and takes it when
// accepted; a shown stored sale never takes one.
TEST_P(frmPos01Guardadas, TheCustomersLayawayIsOfferedToANewSaleOnly) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARTICULO')"));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idCliente, Cant, PrecioUnitario, idDeposito, "
                     "idUnidad) VALUES (2, 'A', 'C1', 3, 10, 'DEF', 'UND')"));
  for (const int respuesta : {vb::Yes, vb::No}) {
    SCOPED_TRACE(respuesta == vb::Yes ? "accepted" : "declined");
    frmPos01& f = ventana();
    mensajes_.limpiar();
    mensajes_.responder(respuesta);
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("C1");
    ASSERT_TRUE(f.Local_LlenarForm(a));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(f.Venta().Renglones().Renglones(), respuesta == vb::Yes ? 1 : 0);
  }
  const qint32 id = venta(true);
  frmPos01& g = mostrando(id);
  mensajes_.limpiar();
  g.CargarApartadoCliente();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(g.Venta().Renglones().Renglones(), 0);
}

// The walk-in customer needs right 168: the card is offered first, and a
// customer named there lets the sale go on.
TEST_P(frmPos01Guardadas, TheWalkInCustomerNeedsItsRightOrACustomerFromTheCard) {
  struct Caso {
    const char* nombre;
    bool derecho;
    const char* desdeFicha;  // what the card gives back; nullptr: closed without one
    bool valido;
    size_t fichas;
  };
  const Caso casos[] = {{"with the right", true, nullptr, true, 0},
                        {"a customer named in the card", false, "C1", true, 1},
                        {"the card closed without one", false, nullptr, false, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos = {frmPos01::kPermisoVentana};
    if (c.derecho) entorno_->permisos.insert(168);
    frmPos01& f = ventanaConVenta();
    f.AbridorFichas = [&](const ArgumentosAbrirFicha& a) {
      fichas.push_back(a);
      ResultadoAbrirFicha r;
      r.Abierta = true;
      if (c.desdeFicha) r.Clave = QString::fromLatin1(c.desdeFicha);
      return r;
    };
    fichas.clear();
    mensajes_.limpiar();
    EXPECT_EQ(f.ClienteYVendedorValidos(true), c.valido);
    EXPECT_EQ(fichas.size(), c.fichas);
    EXPECT_EQ(mensajes_.preguntas().size(), c.valido ? 0u : 1u);
    if (!c.valido) EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("DEF")));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(frmPos01Guardadas);
