// The full order window as the counter uses it: starting an order for a
// customer, adding its lines, saving it, opening a stored one by number,
// the loads that must not mix two orders, closing, the one-field saves
// against a second station, and the tables behind its lists (rights, keys,
// totals, events).
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include "../ordenes/FichaClienteNueva.h"
#include "PaisDePrueba.h"
#include "PruebaVentanaServicio.h"
#include "ServicioPrestado.h"
#include "ServiciosFichas.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "campos/AjustesCampos.h"
#include "fichas/FabricaFichas.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "ordenes/ui/RegistroFichaServicio.h"
#include "registro/Fichas.h"
#include "ordenes/VentanaFacturacionServicio.h"
#include "ordenes/basServicios.h"
#include "renglones/IEditorInsumosServicio.h"
#include "renglones/ui/EditorInsumosServicioQt.h"
#include "renglones/ui/EditorLineaServicioQt.h"
#include "renglones/ui/frmAgregarServicio.h"
#include "listas/ui/DelegadoCodigoNombre.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

class VentanaServicio : public PruebaVentanaServicio {};

const QString kSinPermisoRevisar = QStringLiteral("No tiene permiso para revisar servicios guardados");

}  // namespace

// Card 63's normal variant is this window; the other variants go on to
// the factory that was there before.
TEST_P(VentanaServicio, LaFichaNormalEsEstaVentanaYLasOtrasSiguen) {
  int otras = 0;
  FabricaFichas::Registrar(frmServicio::kFicha, [&](qint32) -> FichaRegistro* {
    ++otras;
    return nullptr;
  });
  RegistroFichaServicio::Registrar();
  std::unique_ptr<FichaRegistro> lite(FabricaFichas::CrearFormFicha(frmServicio::kFicha, Fichas::kVarianteLite));
  EXPECT_EQ(lite, nullptr);
  EXPECT_EQ(otras, 1);
  // Without a database there is no window.
  EXPECT_EQ(FabricaFichas::CrearFormFicha(frmServicio::kFicha, Fichas::kVarianteNormal), nullptr);
  FabricaFichas::Quitar(frmServicio::kFicha);
}

// The description box is called what the station's kind of business
// brings in: a fault for a device or a vehicle, the reason of the visit for
// a patient, a plain description when the services are for no one.
TEST_P(VentanaServicio, ElRotuloDeLaDescripcionSigueAlTipoDeBeneficiario) {
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel, QStringLiteral("TALLER-01"));
  const struct {
    bool aplica;
    qint32 tipo;
    const char* rotulo;
  } casos[] = {
      {true, 1, "Descripción Falla:"},
      {true, 2, "Descripción Falla:"},
      {true, 0, "Motivo de Consulta:"},
      {false, 1, "Descripción:"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rotulo);
    estacion.SrvAplicaActor(c.aplica);
    estacion.SrvTipoActorServicio(c.tipo);
    auto f = ventana(frmServicio::Ajustes::DeEstacion(&estacion));
    EXPECT_EQ(f->lblDescripcion()->text(), QString::fromUtf8(c.rotulo));
  }
}

// The options store "(Ninguno)" as the form "0": the description box then
// asks with no form, as with none stored; a real form is kept.
TEST_P(VentanaServicio, SinFormularioDeFallaNoSeAbreNingunFormulario) {
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel, QStringLiteral("TALLER-01"));
  for (const auto& [guardado, mascara] :
       std::vector<std::pair<QString, QString>>{{"0", ""}, {"", ""}, {"2", "2"}, {" 3 ", "3"}}) {
    SCOPED_TRACE(guardado.toStdString());
    estacion.ServicioMascaraDescripcion(guardado);
    EXPECT_EQ(frmServicio::Ajustes::DeEstacion(&estacion).MascaraDescripcion, mascara);
  }
}

// A customer's new order: fields for a new order, lines through the
// editor, the save, and then the saved state with its number.
TEST_P(VentanaServicio, UnaOrdenNuevaSeGuardaYQuedaGuardada) {
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Estado_Venta) VALUES ('TEC1', 'TECNICO UNO', 1)"));
  RegistroFichaServicio::EstablecerOrigen([this] {
    RegistroFichaServicio::Origen o;
    o.db = &estacion_;
    o.entorno = entorno_;
    o.ajustes = ajustes();
    return o;
  });
  RegistroFichaServicio::Registrar();
  std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(frmServicio::kFicha, Fichas::kVarianteNormal));
  FabricaFichas::Quitar(frmServicio::kFicha);
  RegistroFichaServicio::EstablecerOrigen(nullptr);
  auto* f = dynamic_cast<frmServicio*>(ficha.get());
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->PermisoOK());
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_EQ(f->cmbCodigo()->currentText(), "DEF");
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->NumeroCC(), 0);
  EXPECT_EQ(f->lblNumeroServicio()->text(), "Nuevo");
  EXPECT_EQ(f->txtNombreCliente()->text(), "ANA PEREZ");
  EXPECT_EQ(f->txtTelefonosCliente()->text(), "0414-123.45.67");
  EXPECT_EQ(f->bValidar()->text(), "&Validar");
  EXPECT_EQ(f->dtAgenda(0)->date(), QDate(2026, 5, 4));
  EXPECT_EQ(f->dtAgenda(1)->date(), QDate(2026, 5, 4));
  EXPECT_EQ(f->dtFechaVisita()->date(), QDate(2026, 5, 4));
  EXPECT_EQ(f->dtHoraVisita()->time(), QTime(8, 0));
  EXPECT_EQ(f->cmbDomicilio()->currentIndex(), 0);
  EXPECT_FALSE(f->chkPaciente()->isChecked());
  EXPECT_FALSE(f->cmbCodigo()->isEnabled());
  // The salesperson's list names each code; the one chosen is stored by
  // its code.
  QComboBox* vendedor = f->findChild<QComboBox*>(QStringLiteral("cmbVendedor"));
  ASSERT_NE(vendedor, nullptr);
  const int tec = vendedor->findText(QStringLiteral("TEC1"));
  ASSERT_GE(tec, 0);
  EXPECT_EQ(DelegadoCodigoNombre::Texto(vendedor->model()->index(tec, 0)), QString::fromUtf8("TEC1 — TECNICO UNO"));
  vendedor->setCurrentIndex(tec);

  // Two lines: the question after the first is answered OK, after the
  // second Cancel.
  editor_->cola = {linea(0, "REPARA", "100"), linea(0, "REPARA", "20")};
  mensajes_.responder(vb::OK).responder(vb::Cancel);
  f->bAgregarRenglon_Click();
  ASSERT_EQ(f->Renglones().Renglones(), 2);
  EXPECT_EQ(f->lvServicio()->model()->rowCount(), 2);
  EXPECT_EQ(editor_->pedidos.size(), 2u);
  EXPECT_EQ(cuantas("OrdenServicios"), 1);

  f->txtDescripcion()->setText(QStringLiteral("  pantalla rota "));
  f->txtObservaciones()->setPlainText(QStringLiteral("traer cargador"));
  f->chkGarantia()->setChecked(true);
  f->txtPorGarantia()->setText(QStringLiteral(" g-77 "));
  mensajes_.limpiar();
  f->bValidar_Click();
  ASSERT_TRUE(dicho(QStringLiteral("Servicio guardado con éxito"))) << mensajes_.ultima().texto.toStdString();
  const qint32 nuevo = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  ASSERT_GT(nuevo, idOrden_);
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->NumeroCC(), nuevo);
  EXPECT_EQ(f->lblNumeroServicio()->text(), QString::number(nuevo));
  EXPECT_EQ(f->bValidar()->text(), "Acci&ones");
  EXPECT_EQ(f->Renglones().Renglones(), 2);
  EXPECT_TRUE(f->PestanaVisible(frmServicio::kEventos));
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, Descripcion, Observaciones, EsGarantia, NumeroGarantia, idPersonal "
                                 "FROM OrdenServicios WHERE idOrden = %1")
                      .arg(nuevo)),
            QStringList{"CLI1|PANTALLA ROTA|TRAER CARGADOR|1|G-77|TEC1"});
  EXPECT_EQ(cuantas(QStringLiteral("OrdenServiciosDetalle WHERE idOrden = %1").arg(nuevo)), 2);
}

// An order without service lines that may not be stored says why and
// writes nothing; with right 539 it is stored.
// The customer button of the full window as the desk uses it: on the
// counter customer the card opens blank for a new one, closes once it is
// saved, and the customer saved is the new order's, also when the order is
// already on screen (its code box then disabled).
TEST_P(VentanaServicio, UnClienteNuevoDesdeElBotonQuedaEnLaOrden) {
  class FichaClienteTecleada : public ServiciosFichas {
   public:
    explicit FichaClienteTecleada(std::function<void(const QString&)> insertar) : insertar_(std::move(insertar)) {}
    bool AbrirFichaPorNumero(const PeticionFicha& pf, QString* devuelta) override {
      peticiones.push_back(pf);
      const QString codigo = QStringLiteral("NUEVO%1").arg(peticiones.size());
      insertar_(codigo);
      if (devuelta) *devuelta = codigo;
      return true;
    }
    std::vector<PeticionFicha> peticiones;

   private:
    std::function<void(const QString&)> insertar_;
  };
  FichaClienteTecleada ficha([this](const QString& codigo) {
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                       "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                       "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('%1', 1, 'CLIENTE %1', 0, 0, 0, 0, 0, "
                       "'DEF', 'DEF', 'DEF', 'DEF', 0)")
            .arg(codigo));
  });
  PrestarServicio<ServiciosFichas>(&ficha);
  auto f = ventana();
  ASSERT_EQ(f->cmbCodigo()->currentText(), "DEF");
  f->bAbrirCliente_Click();
  ASSERT_EQ(ficha.peticiones.size(), 1u);
  EXPECT_TRUE(ficha.peticiones[0].clave.isEmpty()) << "not the counter customer's card";
  EXPECT_TRUE(ficha.peticiones[0].cerrarAlGuardar);
  EXPECT_EQ(f->CodigoCliente(), "NUEVO1");

  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_FALSE(f->cmbCodigo()->isEnabled());
  f->bAbrirCliente_Click();
  ASSERT_EQ(ficha.peticiones.size(), 2u);
  EXPECT_EQ(ficha.peticiones[1].clave, "CLI1");
  EXPECT_EQ(f->CodigoCliente(), "NUEVO2");
  EXPECT_EQ(f->txtNombreCliente()->text(), "CLIENTE NUEVO2");
  PrestarServicio<ServiciosFichas>(nullptr);
}

// A customer not on file typed by its NIT at a Colombian desk, then Enter:
// the program's own question; Sí opens the customer card on a new customer
// with the NIT, and once it is saved the order starts for it. No (or a card
// left unsaved) keeps the NIT typed and adds nothing. A code that is no NIT,
// or a user without the right to add customers, is told it was not found.
TEST_P(VentanaServicio, UnNITQueNoEstaSeAgregaDesdeLaCajaDelCliente) {
  PaisDePrueba pais(QStringLiteral("CO"));
  FichaClienteNueva ficha([this](const QString& c) { sql(FichaClienteNueva::insercion(c)); });
  PrestarServicio<ServiciosFichas>(&ficha);
  const QString nit = QStringLiteral("860034313-7");
  const struct Caso {
    const char* nombre;
    QString tecleado;
    int respuesta;  // 0: nothing is asked
    bool guarda;
    std::set<qint32> negados;
    bool agregado;
  } casos[] = {
      {"aceptado", nit, vb::Yes, true, {}, true},
      {"rechazado", nit, vb::No, true, {}, false},
      {"ficha sin guardar", nit, vb::Yes, false, {}, false},
      {"no es un NIT", QStringLiteral("ABC-1"), 0, true, {}, false},
      {"sin derecho a agregar clientes", nit, 0, true, {20002}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente = '%1'").arg(c.tecleado));
    ficha.peticiones.clear();
    ficha.guardar = c.guarda;
    entorno_->negados = c.negados;
    mensajes_.limpiar();
    if (c.respuesta) mensajes_.responder(c.respuesta);
    auto f = ventana();
    f->cmbCodigo()->setEditText(c.tecleado);
    QTest::keyClick(f->cmbCodigo()->lineEdit(), Qt::Key_Return);

    const QString pregunta = QStringLiteral("¿Desea agregar este nuevo elemento: ") + c.tecleado + u'?';
    EXPECT_EQ(dicho(pregunta), c.respuesta != 0);
    EXPECT_EQ(ficha.peticiones.size(), c.respuesta == vb::Yes ? 1u : 0u);
    for (const PeticionFicha& p : ficha.peticiones) {
      EXPECT_EQ(p.numero, 0);
      EXPECT_EQ(p.claveAgregar, c.tecleado);
      EXPECT_TRUE(p.agregarClave);
      EXPECT_TRUE(p.cerrarAlGuardar);
      EXPECT_TRUE(p.clave.isEmpty());
    }
    EXPECT_EQ(f->CampoMostrar(), c.agregado);
    EXPECT_EQ(cuantas(QStringLiteral("Clientes WHERE idCliente = '%1'").arg(c.tecleado)), c.agregado ? 1 : 0);
    if (c.agregado) {
      EXPECT_EQ(f->CodigoCliente(), c.tecleado);
      EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("CLIENTE ") + c.tecleado);
      EXPECT_FALSE(f->cmbCodigo()->isEnabled());
    } else if (c.respuesta) {
      EXPECT_EQ(f->cmbCodigo()->currentText(), c.tecleado) << "what was typed stays";
    } else {
      EXPECT_TRUE(dicho(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + c.tecleado));
    }
  }
  // Declined, the code is still typed: the customer button opens the card
  // on it as a new customer, and the customer saved starts the order.
  {
    entorno_->negados.clear();
    ficha.peticiones.clear();
    ficha.guardar = true;
    mensajes_.limpiar();
    mensajes_.responder(vb::No);
    auto f = ventana();
    f->cmbCodigo()->setEditText(nit);
    QTest::keyClick(f->cmbCodigo()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(f->cmbCodigo()->currentText(), nit);
    f->bAbrirCliente_Click();
    ASSERT_EQ(ficha.peticiones.size(), 1u);
    EXPECT_EQ(ficha.peticiones[0].claveAgregar, nit);
    EXPECT_TRUE(ficha.peticiones[0].clave.isEmpty());
    EXPECT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->CodigoCliente(), nit);
  }
  PrestarServicio<ServiciosFichas>(nullptr);
}

// A device is listed by its whole key, as typed at the desk: the box is as
// wide as the text.
TEST_P(VentanaServicio, ElEquipoSeVeComoSeTecleo) {
  const QString equipo = QStringLiteral("TV SAMSUNG UN43TU7000 0A1B2C");
  auto f = ventana();
  f->show();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  QApplication::processEvents();
  // Registered at the desk while the order is on screen.
  sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', '%1')").arg(equipo));
  f->LlenarPacientesCliente();
  const int i = f->cmbPaciente()->findText(equipo);
  ASSERT_GE(i, 0);
  f->cmbPaciente()->setCurrentIndex(i);
  QApplication::processEvents();
  EXPECT_GE(f->cmbPaciente()->width(), f->cmbPaciente()->fontMetrics().horizontalAdvance(equipo));
}

TEST_P(VentanaServicio, SinRenglonDeServiciosAvisaYNoGuarda) {
  entorno_->negados = {539};
  auto f = ventana();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  f->SeleccionarPestana(frmServicio::kVenta);
  editor_->cola = {linea(2, "CABLE", "15")};
  f->bAgregarRenglon_Click();
  ASSERT_EQ(f->Renglones().Renglones(), 1);
  const QStringList antes = huella();
  mensajes_.limpiar();
  f->bValidar_Click();
  EXPECT_TRUE(dicho(QStringLiteral("Esta Orden de Servicios debe tener al menos un renglón de servicios")));
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->Renglones().Renglones(), 1);
}

// " n" in the customer box opens order n, with the right to review
// saved orders; without it nothing is loaded and the user is told.
TEST_P(VentanaServicio, CodigoConBlancoAbreLaOrdenConPermiso) {
  for (const bool conPermiso : {true, false}) {
    SCOPED_TRACE(conPermiso);
    entorno_->negados.clear();
    if (!conPermiso) entorno_->negados.insert(421);
    auto f = ventana();
    mensajes_.limpiar();
    f->cmbCodigo()->setEditText(QStringLiteral(" %1").arg(idOrden_));
    bool cancel = false;
    f->cmbCodigo_Validate(cancel);
    if (conPermiso) {
      EXPECT_FALSE(cancel);
      EXPECT_EQ(f->NumeroCC(), idOrden_);
      EXPECT_FALSE(f->Agregar());
      EXPECT_EQ(f->CodigoCliente(), "CLI1");
      EXPECT_EQ(f->lblNumeroServicio()->text(), QString::number(idOrden_));
      EXPECT_EQ(f->Renglones().Renglones(), 2);
      EXPECT_TRUE(f->DatosServicio().Sello.Capturado());
      EXPECT_FALSE(dicho(kSinPermisoRevisar));
    } else {
      EXPECT_TRUE(cancel);
      EXPECT_EQ(f->NumeroCC(), 0);
      EXPECT_FALSE(f->CampoMostrar());
      EXPECT_TRUE(dicho(kSinPermisoRevisar));
    }
  }
}

// A load whose lines cannot be read leaves the order on screen whole:
// header, lines, number and stamp of the one shown before.
TEST_P(VentanaServicio, UnaCargaParcialConservaLaOrdenAnterior) {
  sql("INSERT INTO OrdenServicios (idCliente, Descripcion, Valido) VALUES ('CLI1', 'ORDEN B', 1)");
  const qint32 b = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (%1, 0, 'REPARA')").arg(b));
  sql(QStringLiteral("UPDATE OrdenServicios SET Descripcion = 'ORDEN A' WHERE idOrden = %1").arg(idOrden_));
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  const typeDatosServicio antes = f->DatosServicio();
  // The instalments' table goes (and the authorisations that name it).
  sql("DROP TABLE AseguradorasClaves");
  sql("DROP TABLE OrdenServiciosDetalleCuotas");
  EXPECT_FALSE(f->AbrirServicio(-1, b));
  EXPECT_EQ(f->NumeroCC(), idOrden_);
  EXPECT_EQ(f->DatosServicio().idOrden, idOrden_);
  EXPECT_EQ(f->DatosServicio().Descripcion, "ORDEN A");
  EXPECT_EQ(f->DatosServicio().Sello.Sello(), antes.Sello.Sello());
  EXPECT_EQ(f->txtDescripcion()->text(), "ORDEN A");
  EXPECT_EQ(f->lblNumeroServicio()->text(), QString::number(idOrden_));
  EXPECT_EQ(f->Renglones().Renglones(), 2);
  EXPECT_EQ(f->Renglones().idOrdenRegistro(), idOrden_);
  // A number with no order changes nothing either.
  EXPECT_FALSE(f->AbrirServicio(-1, 999999));
  EXPECT_EQ(f->NumeroCC(), idOrden_);
}

// The close button: with the focus on it, or with no order shown, the
// window hides; reached from another control a saved order is cleared.
// A new order's lines are never dropped unasked, whichever way: the user
// says whether to store them, drop them or stay.
TEST_P(VentanaServicio, CerrarSegunFocoYEstado) {
  const QString kGuardar = QStringLiteral("¿Desea guardar los cambios?");
  const QString kAbandonar = QStringLiteral("¿Seguro desea abandonar esta operación?");
  struct Caso {
    const char* nombre;
    bool guardada;
    int renglones;
    bool focoEnCerrar;
    const QString* pregunta;  // null: no question expected
    int respuesta;
    bool oculta;
    bool limpia;
  };
  const Caso casos[] = {
      {"nueva sin renglones, foco en cerrar", false, 0, true, nullptr, 0, true, false},
      {"nueva, foco en cerrar, cancela", false, 1, true, &kGuardar, vb::Cancel, false, false},
      {"nueva, foco en cerrar, no guarda", false, 1, true, &kGuardar, vb::No, true, true},
      {"nueva, otro foco, cancela", false, 1, false, &kGuardar, vb::Cancel, false, false},
      {"nueva, otro foco, no guarda", false, 1, false, &kGuardar, vb::No, false, true},
      {"nueva sin renglones, otro foco, acepta", false, 0, false, &kAbandonar, vb::OK, false, true},
      {"guardada, foco en cerrar", true, 0, true, nullptr, 0, true, false},
      {"guardada, otro foco", true, 0, false, nullptr, 0, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = ventana();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    if (c.guardada) {
      ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
    } else {
      ArgumentosLlenarForm a;
      a.id = QStringLiteral("CLI1");
      ASSERT_TRUE(f->Local_LlenarForm(a));
      for (int i = 0; i < c.renglones; ++i) editor_->cola.push_back(linea(0, "REPARA", "10"));
      f->bAgregarRenglon_Click();
      ASSERT_EQ(f->Renglones().Renglones(), c.renglones);
    }
    if (c.focoEnCerrar) f->bCerrar()->setFocus();
    else f->txtDescripcion()->setFocus();
    mensajes_.limpiar();
    if (c.respuesta) mensajes_.responder(c.respuesta);
    f->bCerrar_Click();
    EXPECT_EQ(dicho(kGuardar), c.pregunta == &kGuardar);
    EXPECT_EQ(dicho(kAbandonar), c.pregunta == &kAbandonar);
    EXPECT_EQ(f->isVisible(), !c.oculta);
    EXPECT_EQ(!f->CampoMostrar(), c.limpia);
    if (c.limpia) {
      EXPECT_EQ(f->NumeroCC(), 0);
      EXPECT_EQ(f->Renglones().Renglones(), 0);
      EXPECT_TRUE(f->cmbCodigo()->isEnabled());
    } else if (!c.guardada) {
      EXPECT_EQ(f->Renglones().Renglones(), c.renglones);
    }
    f->hide();
  }
  // The title bar's close is the close button's: a new order with lines
  // asks first.
  auto f = ventana();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  editor_->cola = {linea(0, "REPARA", "10")};
  f->bAgregarRenglon_Click();
  mensajes_.limpiar();
  mensajes_.responder(vb::Cancel);
  f->close();
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(dicho(kGuardar));
  mensajes_.responder(vb::No);
  f->close();
  EXPECT_FALSE(f->isVisible());
}

// Closing a new order the user typed into, as the counter does it: the
// text typed into its fields is not lost unasked, "Sí" stores the order
// (or, when it may not be stored, keeps it on screen with the reason),
// "No" drops it and "Cancelar" stays.
TEST_P(VentanaServicio, CerrarUnaOrdenNuevaPreguntaSiGuardarla) {
  struct Caso {
    const char* nombre;
    bool conRenglon;
    int respuesta;
    bool oculta;
    int ordenesGuardadas;
  };
  const Caso casos[] = {
      {"solo lo tecleado, cancela", false, vb::Cancel, false, 0},
      {"solo lo tecleado, no guarda", false, vb::No, true, 0},
      {"solo lo tecleado, si: no puede guardarse", false, vb::Yes, false, 0},
      {"con renglón, si guarda", true, vb::Yes, true, 1},
      {"con renglón, no guarda", true, vb::No, true, 0},
  };
  const QString kGuardar = QStringLiteral("¿Desea guardar los cambios?");
  const QString contar = QStringLiteral("SELECT COUNT(*) FROM OrdenServicios WHERE Descripcion = 'CARIES MOLAR'");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int antes = valor(contar).toInt();
    auto f = ventana();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("CLI1");
    ASSERT_TRUE(f->Local_LlenarForm(a));
    if (c.conRenglon) {
      editor_->cola = {linea(0, "REPARA", "10")};
      f->bAgregarRenglon_Click();
      ASSERT_EQ(f->Renglones().Renglones(), 1);
    }
    QTest::mouseClick(f->txtDescripcion(), Qt::LeftButton);
    QTest::keyClicks(f->txtDescripcion(), QStringLiteral("caries molar"));
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    QTest::mouseClick(f->bCerrar(), Qt::LeftButton);
    EXPECT_TRUE(dicho(kGuardar));
    EXPECT_EQ(f->isVisible(), !c.oculta);
    EXPECT_EQ(valor(contar).toInt() - antes, c.ordenesGuardadas);
    if (!c.oculta) {
      // Still on screen: nothing typed was lost.
      EXPECT_TRUE(f->CampoMostrar());
      EXPECT_EQ(f->txtDescripcion()->text().trimmed().toUpper(), QStringLiteral("CARIES MOLAR"));
    } else {
      // Gone: opened again it starts empty, and closing it asks nothing.
      EXPECT_FALSE(f->CampoMostrar());
      f->show();
      mensajes_.limpiar();
      QTest::mouseClick(f->bCerrar(), Qt::LeftButton);
      EXPECT_FALSE(dicho(kGuardar));
      EXPECT_FALSE(f->isVisible());
    }
    f->hide();
  }
}

// Single-order mode (opened by another window on one order): close hides,
// and the finder is not offered.
TEST_P(VentanaServicio, ModoDeUnaSolaOrden) {
  auto f = ventana();
  ASSERT_TRUE(f->local_InfoAdicional_02(idOrden_));
  EXPECT_TRUE(f->RegistroUnico());
  EXPECT_FALSE(f->PermitirBusqueda());
  EXPECT_TRUE(f->CerrarAlGuardar());
  EXPECT_FALSE(f->bRevisar()->isEnabled());
  EXPECT_FALSE(f->pbAbrir()->isVisibleTo(f.get()));
  // The card framework sets the mode its caller asked for after the
  // opener's values: the opener's single order stays single.
  f->RegistroUnico(false);
  f->show();
  EXPECT_TRUE(f->RegistroUnico());
  f->txtDescripcion()->setFocus();
  f->bCerrar_Click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->NumeroCC(), idOrden_);
  // A search in this mode opens nothing.
  EXPECT_FALSE(f->AbrirServicio(-1, idOrden_));
  // The framework's single-record opening by key loads the order.
  auto g = ventana();
  g->RegistroUnico(true);
  ArgumentosLlenarForm a;
  a.id = QStringLiteral(" %1").arg(idOrden_);
  EXPECT_TRUE(g->Local_LlenarForm(a));
  EXPECT_EQ(g->NumeroCC(), idOrden_);
  EXPECT_TRUE(g->RegistroUnico());
}

// Each one-field save of a stored order while a second station changed
// it meanwhile writes nothing: the window reloads the other's order and
// tells the user.
TEST_P(VentanaServicio, GuardadoDeCampoConSelloViejoNoEscribeYRecarga) {
  struct Caso {
    const char* nombre;
    std::function<void(frmServicio&)> editar;
    std::function<void(frmServicio&)> guardar;
  };
  const Caso casos[] = {
      {"descripción", [](frmServicio& f) { f.txtDescripcion()->setText(QStringLiteral("MIA")); },
       [](frmServicio& f) { f.bGuardarDescripcion_Click(); }},
      {"observaciones", [](frmServicio& f) { f.txtObservaciones()->setPlainText(QStringLiteral("MIA")); },
       [](frmServicio& f) { f.bGuardarObservaciones_Click(); }},
      {"domicilio", [](frmServicio& f) { f.cmbDomicilio()->setCurrentIndex(3); },
       [](frmServicio& f) { f.bGuardarDomicilio_Click(); }},
      {"garantía",
       [](frmServicio& f) {
         f.chkGarantia()->setChecked(true);
         f.txtPorGarantia()->setText(QStringLiteral("G-1"));
       },
       [](frmServicio& f) { f.bGuardarGarantia_Click(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = ventana();
    ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
    c.editar(*f);
    otraEstacionCambia("DE LA OTRA");
    const QStringList antes = huella();
    mensajes_.limpiar();
    c.guardar(*f);
    EXPECT_EQ(huella(), antes);
    EXPECT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(f->txtDescripcion()->text(), "DE LA OTRA");
    EXPECT_EQ(f->DatosServicio().Sello.Sello(), columna("RWVS").toString());
    // Reloaded, the same save goes through.
    c.editar(*f);
    c.guardar(*f);
    EXPECT_NE(huella(), antes);
  }
  EXPECT_EQ(columna("ADomicilio").toInt(), 3);
  EXPECT_EQ(columna("NumeroGarantia").toString(), "G-1");
}

// The line rights: which of the twelve line rights lets which (new or
// stored order, type, add or change) through.
TEST_P(VentanaServicio, MatrizDePermisosDeRenglon) {
  struct Caso {
    int posicion;  // the only line right granted (0: none)
    bool nueva;
    qint32 tipo;
    bool quitar;
    bool esperado;
  };
  const Caso casos[] = {
      {0, true, 0, false, false},  {1, true, 0, false, true},   {1, true, 0, true, true},
      {2, true, 1, false, true},   {2, false, 1, false, false}, {3, true, 2, false, true},
      {4, true, 3, true, true},    {5, false, 0, false, true},  {5, false, 0, true, false},
      {6, false, 1, false, true},  {7, false, 2, false, true},  {8, false, 3, false, true},
      {8, true, 3, false, false},  {9, false, 0, true, true},   {9, false, 0, false, false},
      {10, false, 1, true, true},  {11, false, 2, true, true},  {12, false, 3, true, true},
      {12, false, 2, true, false}, {1, true, 4, false, false},  {1, true, -1, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.posicion << " " << c.nueva << " " << c.tipo << " " << c.quitar);
    typePermisosServicio p;
    if (c.posicion > 0) {
      const int i = c.posicion - 1;
      p.Renglones[i % 4][i / 4] = true;
    }
    EXPECT_EQ(frmServicio::PermisoTipoRenglon(p, c.nueva, c.tipo, c.quitar), c.esperado);
  }
  // As the window reads them: a new order's services need no right;
  // supplies of a new order need 419.
  entorno_->negados = {419, 417, 507};
  auto f = ventana();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  EXPECT_TRUE(f->PermisoTipoRenglon(0, false));
  EXPECT_FALSE(f->PermisoTipoRenglon(3, false));
  f->SeleccionarPestana(frmServicio::kVenta);
  mensajes_.limpiar();
  f->bAgregarRenglon_Click();
  EXPECT_TRUE(dicho(QStringLiteral("No tiene permiso para agregar o quitar elementos de este tipo")));
  EXPECT_TRUE(editor_->pedidos.empty());
}

// Row keys: "_n" names line n; anything else no line; "_n_m" names
// line n and its instalment m.
TEST_P(VentanaServicio, ClavesDeFilas) {
  const std::pair<const char*, qint32> indices[] = {
      {"_1", 1}, {"_12", 12}, {"_0", 0}, {"", 0}, {"_", 0}, {"1", 0}, {"_2_0", 0}, {"_a", 0}, {"_-3", 0}, {"_ 4", 0},
  };
  for (const auto& [clave, indice] : indices)
    EXPECT_EQ(frmServicio::IndiceDeClave(QString::fromLatin1(clave)), indice) << clave;
  struct Doble {
    const char* clave;
    bool ok;
    qint32 renglon, sub;
  };
  const Doble dobles[] = {
      {"_2_0", true, 2, 0}, {"_3_12", true, 3, 12}, {"_2", false, -1, -1},   {"2_1", false, -1, -1},
      {"_2_", false, -1, -1}, {"_x_1", false, -1, -1}, {"_1_2_3", false, -1, -1}, {"", false, -1, -1},
  };
  for (const Doble& d : dobles) {
    qint32 r = 99, s = 99;
    EXPECT_EQ(frmServicio::DobleClave(QString::fromLatin1(d.clave), r, s), d.ok) << d.clave;
    EXPECT_EQ(r, d.renglon) << d.clave;
    EXPECT_EQ(s, d.sub) << d.clave;
  }
  // Off the financing tab the window reads no instalment.
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  f->SeleccionarFila(f->lvServicio(), 0);
  qint32 r = 0, s = 0;
  EXPECT_FALSE(f->DobleClaveLV(r, s));
  EXPECT_EQ(r, -1);
  EXPECT_EQ(s, -1);
  EXPECT_GT(f->RenglonSeleccionado(false), 0);
}

// One general total, the services and the articles sold, on both tabs
// and whatever list was repainted; elements occupied are not charged.
TEST_P(VentanaServicio, TotalesDeLaOrden) {
  auto f = ventana();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  for (const auto& [tab, l] : {std::pair{0, linea(0, "REPARA", "100")}, std::pair{1, linea(1, "SILLA", "30")},
                               std::pair{2, linea(2, "CABLE", "12.5")}}) {
    f->SeleccionarPestana(tab);
    editor_->cola = {l};
    f->bAgregarRenglon_Click();
  }
  ASSERT_EQ(f->Renglones().Renglones(), 3);
  auto texto = [](const Monto& v) { return FormatoValores::formatear(v, AjustesCampos().sDefaultMascaraMoneda); };
  EXPECT_EQ(f->txtTotalServicio()->text(), texto(m("100")));
  EXPECT_EQ(f->lblTotalVenta()->text(), texto(m("12.5")));
  EXPECT_EQ(f->txtTotalGeneral(0)->text(), texto(m("112.5")));
  EXPECT_EQ(f->txtTotalGeneral(1)->text(), f->txtTotalGeneral(0)->text());
  f->RepintarLV(1, false);
  EXPECT_EQ(f->txtTotalGeneral(0)->text(), texto(m("112.5")));
  EXPECT_EQ(f->txtTotalGeneral(1)->text(), texto(m("112.5")));
  // The instalment totals of an order with no plan.
  EXPECT_EQ(f->lblSaldoVencidoCxC(0)->text(), "");
  EXPECT_EQ(f->lblSaldoVencidoCxC(3)->text(), texto(Monto()));
}

// The events of the order, in the order they were recorded (by their
// key), whatever order the database hands them in.
TEST_P(VentanaServicio, EventosPorOrdenDeRegistro) {
  for (const char* e : {"(7, 'SEPTIMO')", "(3, 'TERCERO')", "(5, NULL)"})
    sql(QStringLiteral("INSERT INTO OrdenServiciosEventos (idOrdenServiciosEventos, Descripcion, idOrden, Tipo, "
                       "Fecha) VALUES %1")
            .arg(QString::fromLatin1(e).replace(QStringLiteral(")"), QStringLiteral(", %1, 0, '2026-05-04 09:00:00')")
                                                                         .arg(idOrden_))));
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  QTreeWidget* lv = f->lvEventosServicios();
  ASSERT_EQ(lv->topLevelItemCount(), 3);
  QStringList vistos;
  for (int i = 0; i < 3; ++i) vistos << lv->topLevelItem(i)->text(0) + u'|' + lv->topLevelItem(i)->text(2);
  EXPECT_EQ(vistos, (QStringList{"3|TERCERO", "5|", "7|SEPTIMO"}));
  EXPECT_EQ(lv->topLevelItem(0)->data(0, Qt::UserRole).toString(), "_3");
}

// The new order's header keeps what the window holds besides its
// controls: the down payment, delivery time and notes a clone or the
// budget's questions left in it; notes and warranty come from the fields.
TEST_P(VentanaServicio, ElEncabezadoNuevoConservaLoQueLaVentanaTiene) {
  sql(QStringLiteral("UPDATE OrdenServicios SET PctAbono = 0.5, TiempoDeEntrega = '3 DIAS', PieDocumento = 'PIE', "
                     "ADomicilio = 2, FechaVisitaADomicilio = '2026-05-06 14:30:00' WHERE idOrden = %1")
          .arg(idOrden_));
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  EXPECT_EQ(f->cmbDomicilio()->currentIndex(), 2);
  EXPECT_EQ(f->dtHoraVisita()->time(), QTime(14, 30));
  f->txtObservaciones()->setPlainText(QStringLiteral("nota"));
  f->chkGarantia()->setChecked(true);
  f->txtPorGarantia()->setText(QStringLiteral("w9"));
  const typeDatosServicio h = f->LlenarEncabezado();
  EXPECT_EQ(h.PctAbono, m("0.5"));
  EXPECT_EQ(h.TiempoDeEntrega, "3 DIAS");
  EXPECT_EQ(h.PieDocumento, "PIE");
  EXPECT_EQ(h.Observaciones, "NOTA");
  EXPECT_TRUE(h.EsGarantia);
  EXPECT_EQ(h.NumeroGarantia, "W9");
  EXPECT_EQ(h.idOrden, 0);
  EXPECT_EQ(h.ADomicilio, 2);
  EXPECT_EQ(h.FechaVisitaADomicilio, QDateTime(QDate(2026, 5, 6), QTime(14, 30)));
  // The order's patient is ticked and chosen: it is the reference.
  EXPECT_EQ(h.idPaciente, "PAC1");
  EXPECT_EQ(h.Referencia, "PAC1");
  f->chkPaciente()->setChecked(false);
  EXPECT_EQ(f->LlenarEncabezado().Referencia, "(PACIENTE)");
  EXPECT_EQ(f->LlenarEncabezado().idPaciente, "");
}

// The tab panels: line buttons on the line tabs while the fields show,
// none on supplies, the instalment buttons only on a stored order not
// invoiced, and the tabs of the workstation's sections.
TEST_P(VentanaServicio, PestanasYBotoneras) {
  frmServicio::Ajustes sinSecciones = ajustes();
  sinSecciones.SeccionElementosOcupar = false;
  sinSecciones.SeccionElementosVenta = false;
  auto f = ventana(sinSecciones);
  EXPECT_FALSE(f->PestanaVisible(frmServicio::kElementos));
  EXPECT_FALSE(f->PestanaVisible(frmServicio::kVenta));
  EXPECT_FALSE(f->PestanaVisible(frmServicio::kEventos));
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  // The stored order has an article sold: its tab shows.
  EXPECT_FALSE(f->PestanaVisible(frmServicio::kElementos));
  EXPECT_TRUE(f->PestanaVisible(frmServicio::kVenta));
  EXPECT_TRUE(f->PestanaVisible(frmServicio::kEventos));
  EXPECT_TRUE(f->pBotoneraRenglon(0)->isVisibleTo(f.get()));
  f->SeleccionarPestana(frmServicio::kEventos);
  EXPECT_TRUE(f->pBotoneraRenglon(0)->isVisibleTo(f.get()));
  f->LimpiarVentana();
  EXPECT_FALSE(f->PestanaVisible(frmServicio::kVenta));
  EXPECT_FALSE(f->pBotoneraRenglon(0)->isVisibleTo(f.get()));
  EXPECT_FALSE(f->pBotoneraRenglon(1)->isVisibleTo(f.get()));
  EXPECT_TRUE(f->pbAbrir()->isVisibleTo(f.get()));
}

// A line added to a stored order is stored at once with its event, and
// the window shows the order as stored; when a second station changed the
// order meanwhile, the editor never opens, nothing is written and the
// window shows the other station's order.
TEST_P(VentanaServicio, RenglonDeOrdenGuardadaConSuEventoOConflicto) {
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  editor_->cola = {linea(0, "REPARA", "40")};
  f->bAgregarRenglon_Click();
  EXPECT_EQ(cuantas(QStringLiteral("OrdenServiciosDetalle WHERE idOrden = %1").arg(idOrden_)), 3);
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos WHERE idOrden = %1").arg(idOrden_)),
            QStringList{"2|Nuevo renglón de Servicios"});
  EXPECT_EQ(f->Renglones().Renglones(), 3);
  EXPECT_EQ(f->lvEventosServicios()->topLevelItemCount(), 1);
  EXPECT_EQ(f->DatosServicio().Sello.Sello(), columna("RWVS").toString());

  otraEstacionCambia("DE LA OTRA");
  const QStringList antes = huella();
  editor_->pedidos.clear();
  editor_->cola = {linea(0, "REPARA", "50")};
  mensajes_.limpiar();
  f->bAgregarRenglon_Click();
  EXPECT_TRUE(editor_->pedidos.empty());
  EXPECT_EQ(huella(), antes);
  EXPECT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(f->txtDescripcion()->text(), "DE LA OTRA");
  // Removing goes the same way.
  otraEstacionCambia("OTRA VEZ");
  f->SeleccionarPestana(frmServicio::kServicio);
  f->SeleccionarFila(f->lvServicio(), 0);
  const QStringList antes2 = huella();
  f->ModificarRenglon(true);
  EXPECT_EQ(huella(), antes2);
  EXPECT_EQ(f->txtDescripcion()->text(), "OTRA VEZ");
}

// The add loop: a financed line ends it without asking for another; the
// events tab adds only on a stored order; the financing tab adds nothing
// and its rows are read as instalments, not lines.
TEST_P(VentanaServicio, BucleDeAgregarYPestanasSinRenglones) {
  auto f = ventana();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  typeLineaServicio financiada = linea(0, "REPARA", "90");
  financiada.Financiamiento.MontoTotal = m("90");
  for (const char* cuota : {"30", "30", "30"}) {
    typeCuotaServicio c;
    c.MontoCuota = c.MontoCuotaMasImpuesto = m(cuota);
    c.FechaVencimiento = QDateTime(QDate(2026, 6, 4), QTime(0, 0));
    financiada.Financiamiento.Cuotas.push_back(c);
  }
  editor_->cola = {financiada, linea(0, "REPARA", "10")};
  mensajes_.limpiar();
  f->bAgregarRenglon_Click();
  EXPECT_EQ(f->Renglones().Renglones(), 1);
  EXPECT_FALSE(dicho(QStringLiteral("¿Desea agregar otro renglón?")));
  EXPECT_TRUE(f->PestanaVisible(frmServicio::kFinanciamiento));
  // A new order shows no instalment buttons.
  f->SeleccionarPestana(frmServicio::kFinanciamiento);
  EXPECT_FALSE(f->pBotoneraRenglon(1)->isVisibleTo(f.get()));
  ASSERT_GT(f->lvFinanciamiento()->model()->rowCount(), 0);
  f->lvFinanciamiento()->setCurrentIndex(f->lvFinanciamiento()->model()->index(0, 0));
  qint32 r = 0, c = 0;
  EXPECT_TRUE(f->DobleClaveLV(r, c));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(c, 0);
  mensajes_.limpiar();
  EXPECT_EQ(f->RenglonSeleccionado(true), 0);
  EXPECT_TRUE(dicho(QStringLiteral("Debe seleccionar un elemento de la lista")));
  mensajes_.limpiar();
  f->bAgregarRenglon_Click();
  EXPECT_TRUE(dicho(QStringLiteral("Esta función no está disponible para esta pestaña")));
  EXPECT_EQ(f->Renglones().Renglones(), 1);
  // Events are added only to a stored order: there, a typed note.
  EXPECT_FALSE(f->PestanaVisible(frmServicio::kEventos));
  auto g = ventana();
  ASSERT_TRUE(g->AbrirServicio(-1, idOrden_));
  g->SeleccionarPestana(frmServicio::kEventos);
  ASSERT_EQ(g->TipoRenglonActual(), frmServicio::kEventos);
  entorno_->textoTecleado = QStringLiteral("LLAMO EL CLIENTE");
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  g->bAgregarRenglon_Click();
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos WHERE idOrden = %1").arg(idOrden_)),
            QStringList{"0|LLAMO EL CLIENTE"});
  EXPECT_EQ(g->lvEventosServicios()->topLevelItemCount(), 1);
  EXPECT_EQ(g->TipoRenglonActual(), frmServicio::kEventos);
}

// A customer code that names no customer is told as such (not as an
// error reading sellers or the record), only when the caller lets the
// window speak, and is no failure of reading.
TEST_P(VentanaServicio, ClienteInexistenteSeDiceComoTal) {
  for (const bool avisar : {true, false}) {
    SCOPED_TRACE(avisar);
    auto f = ventana();
    mensajes_.limpiar();
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("NOEXISTE");
    a.AvisarError = avisar;
    EXPECT_FALSE(f->Local_LlenarForm(a));
    EXPECT_FALSE(a.ErrorAlAbrir);
    EXPECT_FALSE(f->CampoMostrar());
    EXPECT_EQ(mensajes_.preguntas().size(), avisar ? 1u : 0u);
    if (avisar) {
      EXPECT_EQ(mensajes_.ultima().texto,
                TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + QStringLiteral(" NOEXISTE"));
      EXPECT_NE(mensajes_.ultima().texto, TextosFichas::texto(10031));
    }
  }
}

// A financed order: opened for its instalments it shows the financing
// tab, with the instalment buttons while the order has no invoice; its
// totals leave the invoiced and paid labels empty when nothing was.
TEST_P(VentanaServicio, OrdenFinanciadaAbreEnFinanciamiento) {
  const qint32 linea = valor(QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = "
                                            "%1 AND Tipo = 0")
                                 .arg(idOrden_))
                           .toInt();
  for (int i = 0; i < 3; ++i)
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, EsInicial, MontoCuota, "
                       "MontoCuotaMasImpuesto, FechaVencimiento) VALUES (%1, %2, %3, 25, 25, '2026-06-0%4 00:00:00')")
            .arg(linea)
            .arg(i)
            .arg(i == 0 ? 1 : 0)
            .arg(i + 1));
  auto texto = [](const Monto& v) { return FormatoValores::formatear(v, AjustesCampos().sDefaultMascaraMoneda); };
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(24, idOrden_));
  EXPECT_TRUE(f->PestanaVisible(frmServicio::kFinanciamiento));
  EXPECT_EQ(f->TipoRenglonActual(), frmServicio::kFinanciamiento);
  EXPECT_TRUE(f->pBotoneraRenglon(1)->isVisibleTo(f.get()));
  EXPECT_FALSE(f->pBotoneraRenglon(0)->isVisibleTo(f.get()));
  EXPECT_EQ(f->lblSaldoVencidoCxC(0)->text(), texto(m("75")));
  EXPECT_EQ(f->lblSaldoVencidoCxC(1)->text(), "");
  EXPECT_EQ(f->lblSaldoVencidoCxC(2)->text(), "");
  EXPECT_EQ(f->lblSaldoVencidoCxC(3)->text(), texto(m("75")));
  // Opened by number it starts on the services tab.
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  EXPECT_EQ(f->TipoRenglonActual(), frmServicio::kServicio);
  // Chosen by hand, the tab shows its buttons as well.
  f->SeleccionarPestana(frmServicio::kFinanciamiento);
  EXPECT_TRUE(f->pBotoneraRenglon(1)->isVisibleTo(f.get()));
  // Invoiced whole: no instalment buttons.
  sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = 77 WHERE idOrden = %1").arg(idOrden_));
  ASSERT_TRUE(f->AbrirServicio(25, idOrden_));
  EXPECT_EQ(f->TipoRenglonActual(), frmServicio::kFinanciamiento);
  EXPECT_FALSE(f->pBotoneraRenglon(1)->isVisibleTo(f.get()));
}

// Paying an instalment reloads the order: whether the amount prompt is
// cancelled or the amount refused, the window stays on the financing tab
// with the instalment still chosen and its buttons under the pointer.
TEST_P(VentanaServicio, PagarCuotaSinPagoSeQuedaEnFinanciamiento) {
  const qint32 linea = valor(QStringLiteral("SELECT idOrdenServicioDetalle FROM OrdenServiciosDetalle WHERE idOrden = "
                                            "%1 AND Tipo = 0")
                                 .arg(idOrden_))
                           .toInt();
  for (int i = 0; i < 3; ++i)
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, EsInicial, MontoCuota, "
                       "MontoCuotaMasImpuesto, FechaVencimiento) VALUES (%1, %2, %3, 25, 25, '2026-06-0%4 00:00:00')")
            .arg(linea)
            .arg(i)
            .arg(i == 0 ? 1 : 0)
            .arg(i + 1));
  const struct {
    const char* nombre;
    std::optional<Monto> monto;
    QString mensaje;
  } casos[] = {
      {"prompt cancelled", std::nullopt, {}},
      {"more than is owed", m("1000"), QStringLiteral("El monto a pagar (")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = ventana();
    ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
    f->SeleccionarPestana(frmServicio::kFinanciamiento);
    ASSERT_EQ(f->TipoRenglonActual(), frmServicio::kFinanciamiento);
    // CUOTA 1, the row after the initial payment.
    ASSERT_GT(f->lvFinanciamiento()->model()->rowCount(), 1);
    f->lvFinanciamiento()->setCurrentIndex(f->lvFinanciamiento()->model()->index(1, 0));
    qint32 renglon = 0, cuota = 0;
    ASSERT_TRUE(f->DobleClaveLV(renglon, cuota));
    ASSERT_EQ(cuota, 1);
    entorno_->formaPago = basServicios::kPagoFactura;
    entorno_->montoTecleado = c.monto;
    mensajes_.limpiar();
    f->bPagarCuota_Click();
    if (!c.mensaje.isEmpty()) EXPECT_TRUE(dichoEmpieza(c.mensaje));
    EXPECT_EQ(f->TipoRenglonActual(), frmServicio::kFinanciamiento);
    EXPECT_TRUE(f->pBotoneraRenglon(1)->isVisibleTo(f.get()));
    EXPECT_FALSE(f->pBotoneraRenglon(0)->isVisibleTo(f.get()));
    qint32 r = 0, k = 0;
    EXPECT_TRUE(f->DobleClaveLV(r, k));
    EXPECT_EQ(r, renglon);
    EXPECT_EQ(k, 1);
    // The plan is as it was stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = "
                                   "%1 AND MontoCuotaMasImpuesto = 25 AND idVenta IS NULL")
                        .arg(linea))
                  .toInt(),
              3);
  }
  entorno_->formaPago = 0;
  entorno_->montoTecleado.reset();
}

// Without the right to review saved orders the finder's buttons and keys
// tell the user and search nothing.
TEST_P(VentanaServicio, BuscadorSinPermisoNoBusca) {
  entorno_->negados = {421};
  auto f = ventana();
  int busquedas = 0;
  f->EstablecerBuscador([&](BusquedaServicio, ContextoBusquedaServicio&) {
    ++busquedas;
    return idOrden_;
  });
  EXPECT_FALSE(f->pbAbrir()->isVisibleTo(f.get()));
  mensajes_.limpiar();
  f->bBuscar(0)->click();
  QTest::keyClick(f.get(), Qt::Key_PageUp);
  QTest::keyClick(f.get(), Qt::Key_F6);
  f->bRevisar_Click();
  EXPECT_EQ(mensajes_.preguntas().size(), 4u);
  for (const auto& p : mensajes_.preguntas()) EXPECT_EQ(p.texto, kSinPermisoRevisar);
  EXPECT_EQ(busquedas, 0);
  EXPECT_EQ(f->NumeroCC(), 0);
}

// The printed sheets: the report engine is not part of this installation,
// so each says so; the reception ticket of an order without its served
// party is refused first where the workstation demands one. (The order's
// label prints through the installed labels: their own tests.)
TEST_P(VentanaServicio, HojasImpresas) {
  const QString noDisponible = QStringLiteral(" no está disponible en esta instalación.");
  struct Caso {
    qint32 entrada;
    bool obligarPaciente;
    bool conPaciente;
    QString esperado;
  };
  const Caso casos[] = {
      {0, false, true, QStringLiteral("La impresión de \"Hoja de Servicio\"") + noDisponible},
      {1, false, true, QStringLiteral("La impresión de \"Cotización de Servicio\"") + noDisponible},
      {6, true, false, QStringLiteral("La impresión de \"Hoja de Visita\"") + noDisponible},
      {5, false, false, QStringLiteral("La impresión de \"Ticket de Recepción\"") + noDisponible},
      {5, true, true, QStringLiteral("La impresión de \"Ticket de Recepción\"") + noDisponible},
      {5, true, false,
       QStringLiteral("Para emitir esta nota debe introducir primero los datos de Paciente\r\n\r\nFavor complete esta "
                      "orden con los datos que faltan e intente nuevamente")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.entrada << " " << c.obligarPaciente << " " << c.conPaciente);
    sql(QStringLiteral("UPDATE OrdenServicios SET idPaciente = %1 WHERE idOrden = %2")
            .arg(c.conPaciente ? QStringLiteral("'PAC1'") : QStringLiteral("NULL"))
            .arg(idOrden_));
    frmServicio::Ajustes a = ajustes();
    a.ObligarPacienteAlImprimirNota = c.obligarPaciente;
    auto f = ventana(a);
    ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
    const QStringList antes = huella();
    mensajes_.limpiar();
    f->mnuAccionesEmitirM_Click(c.entrada);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.ultima().texto, c.esperado);
    EXPECT_EQ(huella(), antes);
  }
}

// A reload refills the window's own line collection: the shared
// operations that hold it across the reload they ask for see the order as
// it is now.
TEST_P(VentanaServicio, RecargarRellenaLaMismaColeccion) {
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  const clsRenglonServicio* antes = &f->Renglones();
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (%1, 0, 'REPARA')").arg(idOrden_));
  ASSERT_TRUE(f->ReAbrir(false));
  EXPECT_EQ(&f->Renglones(), antes);
  EXPECT_EQ(antes->Renglones(), 3);
  EXPECT_EQ(f->lvServicio()->model()->rowCount(), 2);
}

// Changing or removing a stored order's line needs its type's right; the
// financing tab has no lines to change; with the right the line goes with
// its event.
TEST_P(VentanaServicio, QuitarRenglonGuardadoSegunPermiso) {
  entorno_->negados = {602};
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  f->SeleccionarFila(f->lvServicio(), 0);
  const QStringList antes = huella();
  mensajes_.limpiar();
  f->ModificarRenglon(true);
  EXPECT_TRUE(dicho(QStringLiteral("No tiene permiso para modificar renglones de esta pestaña")));
  EXPECT_EQ(huella(), antes);
  entorno_->negados.clear();
  auto g = ventana();
  ASSERT_TRUE(g->AbrirServicio(-1, idOrden_));
  g->SeleccionarPestana(frmServicio::kVenta);
  g->SeleccionarFila(g->lvVenta(), 0);
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  g->ModificarRenglon(true);
  EXPECT_TRUE(dicho(QStringLiteral("¿Seguro desea eliminar este renglón?")));
  EXPECT_EQ(cuantas(QStringLiteral("OrdenServiciosDetalle WHERE idOrden = %1").arg(idOrden_)), 1);
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos WHERE idOrden = %1").arg(idOrden_)),
            QStringList{"2|Eliminación de Suministros para la venta"});
  EXPECT_EQ(g->Renglones().Renglones(), 1);
  EXPECT_EQ(g->TipoRenglonActual(), frmServicio::kVenta);
}

// The order card brings the line editor it adds and changes lines with:
// on the card's own registration an element line is added through the
// editor window, and a cancelled editor leaves the order as it was and
// asks nothing more.
TEST_P(VentanaServicio, LaFichaTraeSuEditorYUnEditorCanceladoNoCambiaNada) {
  RegistroServicios::Retirar<IEditorLineaServicio>();
  RegistroServicios::Retirar<IEditorInsumosServicio>();
  RegistroFichaServicio::EstablecerOrigen([this] {
    RegistroFichaServicio::Origen o;
    o.db = &estacion_;
    o.entorno = entorno_;
    o.ajustes = ajustes();
    return o;
  });
  RegistroFichaServicio::Registrar();
  std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(frmServicio::kFicha, Fichas::kVarianteNormal));
  FabricaFichas::Quitar(frmServicio::kFicha);
  RegistroFichaServicio::EstablecerOrigen(nullptr);
  EXPECT_NE(dynamic_cast<EditorLineaServicioQt*>(RegistroServicios::obtener<IEditorLineaServicio>().get()), nullptr);
  EXPECT_NE(dynamic_cast<EditorInsumosServicioQt*>(RegistroServicios::obtener<IEditorInsumosServicio>().get()),
            nullptr);
  auto* f = dynamic_cast<frmServicio*>(ficha.get());
  ASSERT_NE(f, nullptr);
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  ASSERT_TRUE(f->Local_LlenarForm(a));
  f->show();

  // What the editor window is asked to do once it shows; the windows seen.
  std::function<void(frmAgregarServicio&)> accion;
  int vistos = 0;
  QTimer vigia;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* w = qobject_cast<frmAgregarServicio*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible() || w->property("visto").toBool()) return;
    w->setProperty("visto", true);
    ++vistos;
    if (accion) accion(*w);
    else w->reject();
  });
  vigia.start();

  // An element line: its code, Enter, accepted. A code that is no element
  // loads nothing and the window takes no line from it.
  f->SeleccionarPestana(frmServicio::kElementos);
  accion = [](frmAgregarServicio& w) {
    QLineEdit* e = w.cmbItem()->lineEdit();
    QTest::keyClicks(e, QStringLiteral("silla"));
    QTest::keyClick(e, Qt::Key_Return);
    QTest::mouseClick(w.bAgregar(), Qt::LeftButton);
    if (w.isVisible()) w.reject();
  };
  mensajes_.limpiar();
  f->bAgregarRenglon_Click();
  EXPECT_EQ(vistos, 1);
  EXPECT_TRUE(dichoEmpieza(QStringLiteral("No se encuentra este artículo")));
  EXPECT_EQ(f->Renglones().Renglones(), 0);
  EXPECT_FALSE(dicho(QStringLiteral("¿Desea agregar otro renglón?")));

  sql("UPDATE Items SET UsoInterno = 1 WHERE idItem = 'SILLA'");
  mensajes_.limpiar();
  mensajes_.responder(vb::Cancel);
  f->bAgregarRenglon_Click();
  EXPECT_FALSE(dichoEmpieza(IEditorLineaServicio::TextoNoDisponible()));
  EXPECT_EQ(vistos, 2);
  ASSERT_EQ(f->Renglones().Renglones(), 1);
  EXPECT_EQ(f->Renglones().DevolverLineaServicioT(1).Tipo, typeLineaServicio::kElementosOcupar);
  EXPECT_EQ(f->Renglones().DevolverLineaServicioT(1).idItem, QStringLiteral("SILLA"));
  EXPECT_EQ(f->lvElementos()->model()->rowCount(), 1);
  EXPECT_TRUE(dicho(QStringLiteral("¿Desea agregar otro renglón?")));

  // Cancelled on every tab with lines: nothing added, nothing asked.
  accion = [](frmAgregarServicio& w) { QTest::mouseClick(w.bCancelar(), Qt::LeftButton); };
  for (qint32 tab : {frmServicio::kServicio, frmServicio::kElementos, frmServicio::kVenta}) {
    SCOPED_TRACE(tab);
    f->SeleccionarPestana(tab);
    mensajes_.limpiar();
    const int antes = vistos;
    f->bAgregarRenglon_Click();
    EXPECT_EQ(vistos, antes + 1);
    EXPECT_EQ(f->Renglones().Renglones(), 1);
    EXPECT_TRUE(mensajes_.preguntas().empty()) << mensajes_.ultima().texto.toStdString();
  }
  // Changing the line and cancelling keeps it.
  f->SeleccionarPestana(frmServicio::kElementos);
  f->SeleccionarFila(f->lvElementos(), 0);
  const typeLineaServicio antes = f->Renglones().DevolverLineaServicioT(1);
  mensajes_.limpiar();
  f->ModificarRenglon(false);
  EXPECT_EQ(vistos, 6);
  EXPECT_EQ(f->Renglones().DevolverLineaServicioT(1).idItem, antes.idItem);
  EXPECT_EQ(f->Renglones().DevolverLineaServicioT(1).Cant, antes.Cant);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  vigia.stop();
  f->hide();
  RegistroServicios::Retirar<IEditorInsumosServicio>();
}

// Invoicing a stored order opens the sale window the workstation prefers
// when this installation has it and the user may open it, the other one
// otherwise; with neither, a sentence says what to tick and nothing is
// written.
TEST_P(VentanaServicio, SeFacturaEnLaVentanaDeVentasQueSePuedeAbrir) {
  const qint32 oficina = VentanaFacturacionServicio::kFichaVentaOficina;
  const qint32 touch = VentanaFacturacionServicio::kFichaPuntoTouch;
  const struct {
    const char* que;
    bool preferirTouch;
    std::vector<qint32> instaladas;
    std::set<qint32> negados;
    qint32 abierta;  // 0: none
  } casos[] = {
      {"the office window preferred and there", false, {oficina, touch}, {}, oficina},
      {"the touch point of sale preferred and there", true, {oficina, touch}, {}, touch},
      {"the preferred window not installed: the other", false, {touch}, {}, touch},
      {"the preferred window refused to the user: the other", false, {oficina, touch},
       {VentanaFacturacionServicio::kPermisoVentaOficina}, touch},
      {"the touch point of sale refused: the office window", true, {oficina, touch},
       {VentanaFacturacionServicio::kPermisoPuntoTouch}, oficina},
      {"no sale window", false, {}, {}, 0},
      {"both refused", true, {oficina, touch},
       {VentanaFacturacionServicio::kPermisoVentaOficina, VentanaFacturacionServicio::kPermisoPuntoTouch}, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    std::vector<qint32> abiertas;
    for (qint32 n : {oficina, touch}) {
      FabricaFichas::Quitar(n);
      if (std::find(k.instaladas.begin(), k.instaladas.end(), n) == k.instaladas.end()) continue;
      FabricaFichas::Registrar(n, [&abiertas, n](qint32) -> FichaRegistro* {
        abiertas.push_back(n);
        return nullptr;
      });
    }
    sql(QStringLiteral("UPDATE OrdenServicios SET FacturarSimple = 1 WHERE idOrden = %1").arg(idOrden_));
    frmServicio::Ajustes a = ajustes();
    a.FacturarEnTouch = k.preferirTouch;
    entorno_->negados = k.negados;
    auto f = ventana(a);
    ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
    mensajes_.limpiar();
    f->bFacturar_Click();
    if (k.abierta) {
      EXPECT_EQ(abiertas, std::vector<qint32>{k.abierta});
      EXPECT_FALSE(dicho(VentanaFacturacionServicio::TextoSinVentana()));
      EXPECT_EQ(valor(QStringLiteral("SELECT FacturarSimple FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_))
                    .toInt(),
                0);
    } else {
      EXPECT_TRUE(abiertas.empty());
      EXPECT_TRUE(dicho(VentanaFacturacionServicio::TextoSinVentana()));
      EXPECT_EQ(valor(QStringLiteral("SELECT FacturarSimple FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_))
                    .toInt(),
                1);
    }
  }
  for (qint32 n : {oficina, touch}) FabricaFichas::Quitar(n);
}

VELMORA_EN_CADA_MOTOR(VentanaServicio);
