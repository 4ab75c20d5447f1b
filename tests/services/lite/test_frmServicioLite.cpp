// The simplified order window as the counter, the touch point of sale and
// the service history use it: starting an order from a customer code,
// opening stored orders (and the right that guards them), single-record
// mode, a load that fails half-way, closing, the list selectors, the
// texts it writes and the stamp it keeps across line changes.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "IServicioReportes.h"
#include "InstalacionTemporal.h"
#include "../ordenes/FichaClienteNueva.h"
#include "PaisDePrueba.h"
#include "PruebaServicioLite.h"
#include "ServicioPrestado.h"
#include "ServiciosFichas.h"
#include "ValoresReporte.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/FabricaFichas.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"
#include "clsZelVuzazir.h"
#include "ordenes/PresentacionServicioLite.h"
#include "ordenes/basServicios.h"
#include "ordenes/ui/AperturaServicioLite.h"
#include "ordenes/ui/DelegadoServicioLite.h"
#include "ordenes/ui/RegistroFichaServicioLite.h"
#include "renglones/ui/ModeloInsumosServicio.h"

namespace {

class VentanaLite : public PruebaServicioLite {};

QString noEncontrado() { return TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro); }

// The touch point of sale's call: card 63 in single-record mode on the
// customer, with the customer and patient as extra values, the key read
// back. The order is saved and the window closed from its own buttons.
TEST_P(VentanaLite, ElPuntoDeVentaCreaUnaOrdenYRecibeSuNumero) {
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(estacion_, zel, QStringLiteral("CAJA-01"));
  estacion.FichaServicioServ(1);
  Core::EstablecerAplicacion(nullptr, &estacion);
  RegistroFichaServicioLite::EstablecerBaseDatos([this] { return &estacion_; });
  RegistroFichaServicioLite::EstablecerEntorno([this] { return std::shared_ptr<EntornoClinicaServicios>(entorno_); });
  RegistroFichaServicioLite::Registrar();

  editor_->respuestas = {linea()};
  QStringList vistos;
  alMostrarModal([&](QWidget* w) {
    auto* f = qobject_cast<frmServicioLite*>(w);
    ASSERT_NE(f, nullptr);
    vistos << f->lblNumeroServicio()->text() << f->chkPaciente()->text() << f->cmbPaciente()->currentText()
           << f->bValidar()->text();
    f->bValidar_Click();
    vistos << f->bValidar()->text();
    f->bCerrar_Click(true);
  });
  ArgumentosAbrirFicha a;
  a.Ficha = 63;
  a.ModoLite = 1;
  a.Clave = QStringLiteral("CLI1");
  a.RegistroUnico = true;
  a.DevolverClave = true;
  a.InfoAdic01 = QStringLiteral("CLI1");
  a.InfoAdic02 = QStringLiteral("PAC1");
  const ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
  RegistroFichaServicioLite::Quitar();
  Core::EstablecerAplicacion(nullptr, nullptr);

  ASSERT_TRUE(r.Abierta);
  EXPECT_EQ(vistos, (QStringList{"Nuevo", "Paciente:", "PAC1", "&Validar", "Acci&ones"}));
  EXPECT_EQ(editor_->llamadas, 1);
  EXPECT_EQ(editor_->visto.ClientePacientePrecargar, "CLI1");
  EXPECT_EQ(editor_->visto.PacientePacientePrecargar, "PAC1");
  const qint32 id = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  ASSERT_GT(id, 0);
  EXPECT_EQ(r.Clave, QString::number(id));
  EXPECT_TRUE(dicho(QStringLiteral("Servicio guardado con éxito")));
  // Customer, patient, reference and day code; no staff member (the default
  // row), agenda or open mark.
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, idPaciente, Referencia, idPersonal, Abierto, Agenda FROM "
                                 "OrdenServicios WHERE idOrden = %1")
                      .arg(id)),
            QStringList{"CLI1|PAC1|PAC1|DEF|0|0"});
  EXPECT_GT(valor(QStringLiteral("SELECT CodigoDia FROM OrdenServicios WHERE idOrden = %1").arg(id)).toInt(), 0);
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, idItem FROM OrdenServiciosDetalle WHERE idOrden = %1").arg(id)),
            QStringList{"0|REPARA"});
}

// A customer whose code is a tax id as long as its country allows (a
// Mexican person's RFC has 13 characters, a Panamanian RUC up to 20) opens
// its order under that whole code: none is cut to twelve and then missed.
TEST_P(VentanaLite, ElCodigoDelClienteTieneElLargoDeSuPais) {
  const struct {
    const char* pais;
    const char* codigo;
  } casos[] = {{"MX", "GODE561231GR8"}, {"PA", "2588017-1-831938"}, {"DO", "131-24679-6"}, {"CO", "800197268-4"},
               {"VE", "J-12345678-4"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    PaisDePrueba compania(QString::fromLatin1(c.pais));
    const QString codigo = QString::fromLatin1(c.codigo);
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                       "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                       "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('%1', 1, 'NOMBRE %1', 0, 0, 0, 0, 0, "
                       "'DEF', 'DEF', 'DEF', 'DEF', 0)")
            .arg(codigo));
    auto f = ventana();
    editor_->respuestas = {linea()};
    f->CodigoCliente(codigo);
    bool cancelar = false;
    f->cmbCodigo_Validate(cancelar);
    EXPECT_FALSE(cancelar) << mensajes_.ultima().texto.toStdString();
    EXPECT_EQ(f->CodigoCliente(), codigo);
    EXPECT_TRUE(f->CampoMostrar());
  }
}

// A cancelled first line starts nothing and says nothing false at the code
// box: the customer exists, so the window goes back there with the
// customer's code. A card opened for that one customer closes without a word.
TEST_P(VentanaLite, SinPrimeraLineaNoHayOrden) {
  auto f = ventana();
  f->CodigoCliente(QStringLiteral("cli1"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  EXPECT_TRUE(cancelar);
  EXPECT_EQ(editor_->llamadas, 1);
  EXPECT_TRUE(mensajes_.preguntas().empty()) << mensajes_.ultima().texto.toStdString();
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->cmbCodigo()->isEnabled());
  EXPECT_EQ(f->CodigoCliente(), "CLI1");
  EXPECT_EQ(f->Renglones().Renglones(), 0);
  // The editor opens again for the same customer.
  editor_->respuestas = {linea()};
  cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  EXPECT_FALSE(cancelar);
  EXPECT_EQ(editor_->llamadas, 2);
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->Renglones().Renglones(), 1);
  f = ventana();
  // An unknown customer never reaches the editor.
  f->CodigoCliente(QStringLiteral("NADIE"));
  cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  EXPECT_TRUE(cancelar);
  EXPECT_EQ(editor_->llamadas, 2);
  EXPECT_EQ(mensajes_.ultima().texto, noEncontrado() + "NADIE");
  EXPECT_EQ(cuantas("OrdenServicios"), 0);

  // Through the card, as the touch point of sale opens it.
  ArgumentosAbrirFicha a;
  a.Ficha = 63;
  a.Clave = QStringLiteral("CLI1");
  a.RegistroUnico = true;
  a.DevolverClave = true;
  FabricaFichas::Registrar(63, [this](qint32) -> FichaRegistro* { return new frmServicioLite(estacion_, entorno_); });
  mensajes_.limpiar();
  const ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
  FabricaFichas::Quitar(63);
  EXPECT_FALSE(r.Abierta);
  // The customer exists and the user gave up: nothing is told (the clinic's
  // history said "No se encontró el registro" of a patient it had shown).
  EXPECT_TRUE(mensajes_.preguntas().empty()) << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(editor_->llamadas, 3);
  EXPECT_EQ(cuantas("OrdenServicios"), 0);
}

// The Abierto and Cerrado boxes are the way to mark a stored order, with
// the checks of the actions menu; a new order's boxes are disabled.
TEST_P(VentanaLite, LasMarcasDeUnaOrdenGuardadaSeCambianConUnClic) {
  auto f = ventana();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  editor_->respuestas = {linea()};
  f->CodigoCliente(QStringLiteral("CLI1"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  ASSERT_FALSE(cancelar);
  EXPECT_FALSE(f->chkAbierto()->isEnabled());
  EXPECT_FALSE(f->chkCerrado()->isEnabled());
  f->bValidar_Click();
  const qint32 id = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  ASSERT_GT(id, 0);
  ASSERT_EQ(f->NumeroCC(), id);
  ASSERT_TRUE(f->chkAbierto()->isEnabled());
  const QString marcas = QStringLiteral("SELECT Abierto, Cerrado FROM OrdenServicios WHERE idOrden = %1").arg(id);
  // Closed before open is refused, and the box keeps the stored mark.
  mensajes_.limpiar();
  QTest::mouseClick(f->chkCerrado(), Qt::LeftButton);
  EXPECT_FALSE(f->chkCerrado()->isChecked());
  EXPECT_EQ(filas(marcas), QStringList{"0|0"});
  EXPECT_TRUE(dicho(QStringLiteral("Debe marcar primero este servicio como abierto")));
  QTest::mouseClick(f->chkAbierto(), Qt::LeftButton);
  EXPECT_EQ(filas(marcas), QStringList{"1|0"});
  EXPECT_TRUE(f->chkAbierto()->isChecked());
  QTest::mouseClick(f->chkCerrado(), Qt::LeftButton);
  EXPECT_EQ(filas(marcas), QStringList{"1|1"});
  EXPECT_TRUE(f->chkCerrado()->isChecked());
}

// " n" is order n, and needs the right to review stored orders; any other
// key is a customer code.
TEST_P(VentanaLite, UnBlancoYUnNumeroAbrenLaOrden) {
  const qint32 id = orden("CLI1", "PAC2", "PANTALLA ROTA", {{0, "REPARA", "1", "116"}});
  struct Caso {
    bool revisar;
    QString clave;
    bool unico;  // the card opened in single-record mode on that key
    bool abre;
  };
  const Caso casos[] = {{true, u' ' + QString::number(id), false, true},
                        {true, u' ' + QString::number(id), true, true},
                        {false, u' ' + QString::number(id), false, false},
                        {true, QString::number(id), false, false},
                        {true, QStringLiteral(" 999"), false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave.toStdString() + (c.revisar ? " with 421" : " without 421") + (c.unico ? ", single" : ""));
    entorno_->negados.clear();
    if (!c.revisar) entorno_->negados.insert(421);
    mensajes_.limpiar();
    auto f = ventana();
    f->RegistroUnico(c.unico);
    ArgumentosLlenarForm a;
    a.id = c.clave;
    a.AvisarError = false;
    EXPECT_EQ(f->Local_LlenarForm(a), c.abre);
    EXPECT_EQ(f->NumeroCC(), c.abre ? id : 0);
    EXPECT_EQ(f->CampoMostrar(), c.abre);
    EXPECT_EQ(dicho(frmServicioLite::TextoSinPermisoRevisar()), !c.revisar);
    if (!c.abre) continue;
    EXPECT_EQ(a.id, "CLI1");
    EXPECT_FALSE(f->Agregar());
    EXPECT_EQ(f->lblNumeroServicio()->text(), QString::number(id));
    EXPECT_EQ(f->txtNombreCliente()->text(), "NOMBRE CLI1");
    EXPECT_TRUE(f->chkPaciente()->isChecked());
    EXPECT_EQ(f->cmbPaciente()->currentText(), "PAC2");
    EXPECT_FALSE(f->cmbCodigo()->isEnabled());
    EXPECT_EQ(f->bValidar()->text(), "Acci&ones");
    EXPECT_TRUE(f->bFacturar()->isEnabled());
  }
}

// Single-record mode closes instead of searching; otherwise PageUp from
// nothing asks for the order before the highest number.
TEST_P(VentanaLite, AvPagYRePagEnModoRegistroUnicoOcultan) {
  const qint32 a = orden("CLI1", nullptr, "UNO", {{0, "REPARA", "1", "116"}});
  const qint32 b = orden("CLI2", nullptr, "DOS", {{0, "LIMPIEZA", "1", "58"}});
  for (const bool unico : {true, false}) {
    SCOPED_TRACE(unico ? "single record" : "multi record");
    auto f = ventana();
    std::vector<std::pair<BusquedaServicio, qint32>> pedidas;
    f->elegirOrden = [&](BusquedaServicio k, ContextoBusquedaServicio& ctx) {
      pedidas.emplace_back(k, ctx.numeroActual);
      return k == BusquedaServicio::Anterior ? (ctx.numeroActual == 0 ? b : ctx.numeroActual - 1) : 0;
    };
    f->show();
    f->RegistroUnico(unico);
    QTest::keyClick(f.get(), Qt::Key_PageUp);
    EXPECT_EQ(f->isVisible(), !unico);
    if (unico) {
      EXPECT_TRUE(pedidas.empty());
      f->show();
      QTest::keyClick(f.get(), Qt::Key_PageDown);
      EXPECT_FALSE(f->isVisible());
      EXPECT_FALSE(f->AbrirServicio(frmServicioLite::kTodos));
      EXPECT_TRUE(pedidas.empty());
      continue;
    }
    ASSERT_EQ(pedidas.size(), 1u);
    EXPECT_EQ(pedidas[0], std::make_pair(BusquedaServicio::Anterior, 0));
    EXPECT_EQ(f->NumeroCC(), b);
    QTest::keyClick(f.get(), Qt::Key_PageUp);
    EXPECT_EQ(pedidas.back(), std::make_pair(BusquedaServicio::Anterior, b));
    EXPECT_EQ(f->NumeroCC(), a);
    // PageDown finding nothing keeps the order shown.
    QTest::keyClick(f.get(), Qt::Key_PageDown);
    EXPECT_EQ(pedidas.back(), std::make_pair(BusquedaServicio::Siguiente, a));
    EXPECT_EQ(f->NumeroCC(), a);
    // Without the right to review, no search is made.
    entorno_->negados.insert(421);
    auto g = ventana();
    g->elegirOrden = f->elegirOrden;
    const size_t antes = pedidas.size();
    EXPECT_FALSE(g->AbrirServicio(frmServicioLite::kAnterior));
    EXPECT_EQ(pedidas.size(), antes);
    EXPECT_EQ(mensajes_.ultima().texto, frmServicioLite::TextoSinPermisoRevisar());
    entorno_->negados.clear();
  }
}

// An order whose lines cannot be read is not shown: the order on screen
// stays whole, number, header and lines.
TEST_P(VentanaLite, UnaCargaFallidaConservaLaOrdenAnterior) {
  const qint32 a = orden("CLI1", "PAC1", "ORDEN A", {{0, "REPARA", "1", "116"}});
  const qint32 b = orden("CLI2", nullptr, "ORDEN B", {{0, "LIMPIEZA", "1", "58"}, {0, "REPARA", "1", "116"}});
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, a));
  sql("ALTER TABLE OrdenServiciosDetalleCuotas RENAME TO CuotasApartadas");
  const bool abierta = f->AbrirServicio(frmServicioLite::kDirecto, b);
  sql("ALTER TABLE CuotasApartadas RENAME TO OrdenServiciosDetalleCuotas");
  EXPECT_FALSE(abierta);
  EXPECT_EQ(f->NumeroCC(), a);
  EXPECT_EQ(f->DatosServicio().idOrden, a);
  EXPECT_EQ(f->CodigoCliente(), "CLI1");
  EXPECT_EQ(f->txtDescripcion()->text(), "ORDEN A");
  EXPECT_EQ(f->lblNumeroServicio()->text(), QString::number(a));
  EXPECT_EQ(f->cmbPaciente()->currentText(), "PAC1");
  ASSERT_EQ(f->liServiciosOrden()->count(), 1);
  EXPECT_TRUE(f->liServiciosOrden()->item(0)->data(DelegadoServicioLite::RolCodigo).toString().startsWith("REPARA"));
  EXPECT_EQ(f->Renglones().Renglones(), 1);
  EXPECT_EQ(f->Renglones().idOrdenRegistro(), a);
  // Once the lines can be read, B comes whole.
  ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, b));
  EXPECT_EQ(f->CodigoCliente(), "CLI2");
  EXPECT_EQ(f->liServiciosOrden()->count(), 2);
  EXPECT_FALSE(f->chkPaciente()->isChecked());
}

// The shared operations keep the window's collection across the reloads
// they ask for (an instalment paid, a receipt reversed): a reload fills
// that same collection, it never replaces it.
TEST_P(VentanaLite, RecargarRellenaLaMismaColeccion) {
  const qint32 a = orden("CLI1", "PAC1", "ORDEN A", {{0, "REPARA", "1", "116"}});
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, a));
  const clsRenglonServicio* antes = &f->Renglones();
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (%1, 0, 'LIMPIEZA')").arg(a));
  ASSERT_TRUE(f->ReAbrir(false));
  EXPECT_EQ(&f->Renglones(), antes);
  EXPECT_EQ(antes->Renglones(), 2);
  EXPECT_EQ(f->liServiciosOrden()->count(), 2);
}

// The close button: clearing or hiding, and a new order's lines never
// dropped without the user's leave.
TEST_P(VentanaLite, CerrarLimpiaOcultaYPreguntaAntesDePerderUnaOrdenNueva) {
  const qint32 guardada = orden("CLI1", nullptr, "GUARDADA", {{0, "REPARA", "1", "116"}});
  enum class Estado { Vacia, Nueva, Guardada };
  struct Caso {
    const char* nombre;
    Estado estado;
    bool unico;
    bool boton;
    int respuesta;  // 0: no question expected
    bool limpia, oculta;
  };
  const Caso casos[] = {
      {"new, other control, OK", Estado::Nueva, false, false, vb::OK, true, false},
      {"new, other control, Cancel", Estado::Nueva, false, false, vb::Cancel, false, false},
      {"new, button, Cancel", Estado::Nueva, false, true, vb::Cancel, false, false},
      {"new, button, OK", Estado::Nueva, false, true, vb::OK, false, true},
      {"saved, other control", Estado::Guardada, false, false, 0, true, false},
      {"saved, button", Estado::Guardada, false, true, 0, false, true},
      {"new, single record, OK", Estado::Nueva, true, false, vb::OK, false, true},
      {"new, single record, Cancel", Estado::Nueva, true, true, vb::Cancel, false, false},
      {"empty", Estado::Vacia, false, false, 0, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = ventana();
    f->show();
    if (c.estado == Estado::Nueva) {
      editor_->respuestas = {linea()};
      f->CodigoCliente(QStringLiteral("CLI1"));
      bool cancelar = false;
      f->cmbCodigo_Validate(cancelar);
      ASSERT_FALSE(cancelar);
    } else if (c.estado == Estado::Guardada) {
      ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, guardada));
    }
    f->RegistroUnico(c.unico);
    mensajes_.limpiar();
    if (c.respuesta) mensajes_.responder(c.respuesta);
    f->bCerrar_Click(c.boton);
    if (c.respuesta) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, frmServicioLite::TextoAbandonar());
      EXPECT_EQ(mensajes_.ultima().titulo, f->windowTitle());
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
    EXPECT_EQ(f->isVisible(), !c.oculta);
    // Hidden in single-record mode with nothing saved, the card hands back
    // no key (a numeric customer code is never taken for an order).
    if (c.unico && c.oculta) EXPECT_EQ(CamposFormulario::textoDe(f->cmbCodigo()), "");
    if (c.limpia) {
      EXPECT_FALSE(f->CampoMostrar());
      EXPECT_EQ(f->NumeroCC(), 0);
      EXPECT_EQ(f->Renglones().Renglones(), 0);
      EXPECT_TRUE(f->cmbCodigo()->isEnabled());
      EXPECT_EQ(f->CodigoCliente(), "DEF");
    } else if (c.estado == Estado::Nueva && !c.oculta) {
      EXPECT_TRUE(f->CampoMostrar());
      EXPECT_EQ(f->Renglones().Renglones(), 1);
    }
  }
  // The title bar's close asks as the button does.
  auto f = ventana();
  f->show();
  editor_->respuestas = {linea()};
  f->CodigoCliente(QStringLiteral("CLI1"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  ASSERT_FALSE(cancelar);
  mensajes_.limpiar();
  mensajes_.responder(vb::Cancel);
  f->close();
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(mensajes_.ultima().texto, frmServicioLite::TextoAbandonar());
  EXPECT_EQ(cuantas("OrdenServicios"), 1);
}

// The selected row of the supplies list (3) or of the instalments (4):
// line and supply or instalment number from the row's key.
TEST_P(VentanaLite, DobleClaveLVLeeLaListaPedida) {
  typeLineaServicio l = linea();
  typeInsumoServicio s;
  s.idItem = QStringLiteral("TORNILLO");
  s.Descripcion = QStringLiteral("TORNILLO 3MM");
  s.Cant = Monto(4);
  s.CostoUnitario = Monto(2);
  l.Insumos = {s, s};
  l.Insumos[1].idItem = QStringLiteral("CABLE");
  typeCuotaServicio c = l.Financiamiento.Cuotas[0];
  l.Financiamiento.Cuotas = {c, c, c};
  editor_->respuestas = {l};
  auto f = ventana();
  f->CodigoCliente(QStringLiteral("CLI1"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  ASSERT_FALSE(cancelar);
  ASSERT_EQ(f->lvInsumos()->model()->rowCount(), 2);
  ASSERT_EQ(f->lvFinanciamiento()->model()->rowCount(), 3);
  EXPECT_EQ(f->Label9()->text(), "16,00");
  auto elegir = [](QTreeView* lv, int fila) {
    lv->selectionModel()->select(lv->model()->index(fila, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  };
  struct Caso {
    qint32 lista;
    int filaInsumos, filaCuotas;  // -1: none selected
    bool hay;
    qint32 renglon, sub;
  };
  const Caso casos[] = {
      {3, 1, -1, true, 1, 2}, {3, -1, 2, false, -1, -1}, {4, -1, 2, true, 1, 2},
      {4, 0, 0, true, 1, 0},  {4, 1, -1, false, -1, -1}, {5, 1, 1, false, -1, -1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(::testing::Message() << "list " << k.lista << " rows " << k.filaInsumos << "/" << k.filaCuotas);
    f->lvInsumos()->selectionModel()->clearSelection();
    f->lvFinanciamiento()->selectionModel()->clearSelection();
    if (k.filaInsumos >= 0) elegir(f->lvInsumos(), k.filaInsumos);
    if (k.filaCuotas >= 0) elegir(f->lvFinanciamiento(), k.filaCuotas);
    qint32 r = 7, sub = 7;
    EXPECT_EQ(f->DobleClaveLV(r, sub, k.lista), k.hay);
    EXPECT_EQ(r, k.renglon);
    EXPECT_EQ(sub, k.sub);
  }
  // The shared operations read the instalments.
  elegir(f->lvFinanciamiento(), 1);
  qint32 r = 0, sub = 0;
  EXPECT_TRUE(static_cast<IVentanaServicio&>(*f).DobleClaveLV(r, sub));
  EXPECT_EQ(sub, 1);
}

// The invoice line of an order invoiced whole: the invoice document when
// the sale has one, else the sale number; nothing for an order not invoiced.
TEST_P(VentanaLite, TextoDeLaFactura) {
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) VALUES (41, 0, 123, 'A-', "
      "'2026-05-06 10:00:00')");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) VALUES (42, 1, 555, 'NC-', "
      "'2026-05-06 10:00:00')");
  struct Caso {
    const char* venta;
    QString texto;
  };
  const Caso casos[] = {
      {"41", QStringLiteral("Servicio finiquitado con la factura A-00123 de fecha 06-may-26")},
      {"42", QStringLiteral("Servicio finiquitado con la venta 42")},
      {nullptr, QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.venta ? c.venta : "none");
    const qint32 id = orden("CLI1", nullptr, "X", {{0, "REPARA", "1", "116"}}, c.venta);
    auto f = ventana();
    ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, id));
    EXPECT_EQ(f->lbidVenta()->text(), c.texto);
    EXPECT_EQ(f->ServicioFacturado(), c.venta != nullptr);
  }
}

// The caption over the list counts every line for the plural and only
// service lines for the choice; a quantity other than 1 follows the
// description as the locale writes it.
TEST_P(VentanaLite, TituloDeLaListaYCantidades) {
  struct Titulo {
    qint32 servicios, todos;
    QString texto;
  };
  for (const Titulo& t : {Titulo{1, 1, "Descripción del servicio incluido en esta orden:"},
                          Titulo{1, 3, "Descripción del servicio incluido en esta orden:"},
                          Titulo{2, 2, "Descripción de los servicios incluídos en esta orden (2):"},
                          Titulo{2, 5, "Descripción de los servicios incluídos en esta orden (5):"},
                          Titulo{0, 2, "Descripción de los servicios incluídos en esta orden (2):"}})
    EXPECT_EQ(PresentacionServicioLite::TituloServicios(t.servicios, t.todos), t.texto) << t.servicios << "/" << t.todos;
  EXPECT_EQ(PresentacionServicioLite::TextoCantidad(Monto(1)), "");
  EXPECT_EQ(PresentacionServicioLite::TextoCantidad(*Monto::leerInvariante(QStringLiteral("2.5"))), " (2,5)");

  const qint32 id = orden("CLI1", nullptr, "MIXTA",
                          {{0, "REPARA", "2.5", "290"}, {2, "CABLE", "1", "10"}, {3, "TORNILLO", "4", "8"}});
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, id));
  EXPECT_EQ(f->Label2()->text(), "Descripción del servicio incluido en esta orden:");
  ASSERT_EQ(f->liServiciosOrden()->count(), 1);
  const QListWidgetItem* it = f->liServiciosOrden()->item(0);
  EXPECT_EQ(it->data(DelegadoServicioLite::RolCodigo).toString(), "REPARA\r\n290,00");
  EXPECT_EQ(it->data(DelegadoServicioLite::RolDescripcion).toString(), "REPARACION DE EQUIPO (2,5)");
}

// A line change on a stored order: the order changed by another station
// meanwhile is refused before anything is written; otherwise the line
// goes, and the event written after it is not taken for a conflict.
TEST_P(VentanaLite, ElSelloSigueAlCambioDeRenglones) {
  const qint32 id = orden("CLI1", nullptr, "DOS LINEAS", {{0, "REPARA", "1", "116"}, {0, "LIMPIEZA", "1", "58"}});
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, id));
  const auto eventos = [&] { return cuantas(QStringLiteral("OrdenServiciosEventos WHERE idOrden = %1").arg(id)); };

  // Another station touches the order.
  sql(QStringLiteral("UPDATE OrdenServicios SET RWVS = RWVS + 1 WHERE idOrden = %1").arg(id));
  renglonElegido_ = 2;
  f->cmdQuitarServicio_Click();
  EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  EXPECT_EQ(cuantas(QStringLiteral("OrdenServiciosDetalle WHERE idOrden = %1").arg(id)), 2);
  EXPECT_EQ(eventos(), 0);
  EXPECT_EQ(f->Renglones().Renglones(), 2);

  // Reloaded, the window acts on the stored state.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  f->cmdQuitarServicio_Click();
  EXPECT_EQ(mensajes_.preguntas().front().texto, QStringLiteral("¿Seguro desea eliminar este renglón?"));
  EXPECT_FALSE(dicho(basServicios::TextoReintentar()));
  EXPECT_EQ(filas(QStringLiteral("SELECT idItem FROM OrdenServiciosDetalle WHERE idOrden = %1").arg(id)),
            QStringList{"REPARA"});
  EXPECT_EQ(filas(QStringLiteral("SELECT Tipo, Descripcion FROM OrdenServiciosEventos WHERE idOrden = %1").arg(id)),
            QStringList{"2|Eliminación de Servicios"});
  EXPECT_EQ(f->Renglones().Renglones(), 1);
  EXPECT_EQ(f->liServiciosOrden()->count(), 1);
  EXPECT_EQ(f->Label2()->text(), "Descripción del servicio incluido en esta orden:");
  // The window's stamp is the stored one: the next action passes.
  mensajes_.limpiar();
  EXPECT_TRUE(basServicios(estacion_, entorno_).VerificarSello(*f));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The service history's two calls: a new order for the customer and
// patient (saved, the window closes by itself), and a stored order opened
// for one payment.
TEST_P(VentanaLite, ElHistorialAbreUnaOrdenNuevaOUnaGuardada) {
  editor_->respuestas = {linea()};
  alMostrarModal([this](QWidget* w) {
    auto* f = qobject_cast<frmServicioLite*>(w);
    ASSERT_NE(f, nullptr);
    f->bValidar_Click();
    for (const auto& p : mensajes_.preguntas()) ADD_FAILURE() << p.texto.toStdString();
  });
  // Opened for a visit's specialist: the first line proposes him.
  const auto r = AperturaServicioLite::Abrir(estacion_, QStringLiteral("CLI1"), QStringLiteral("PAC2"), true, 0,
                                             nullptr, entorno_, QStringLiteral("DR1"));
  EXPECT_TRUE(r.abierto);
  EXPECT_TRUE(editor_->visto.ParaAgregar);
  EXPECT_EQ(editor_->visto.ServidorPredeterminadoPrecargar, QStringLiteral("DR1"));
  const qint32 id = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  ASSERT_GT(id, 0);
  EXPECT_EQ(r.servicio, id);
  EXPECT_EQ(r.venta, 0);
  EXPECT_EQ(r.abono, 0);
  EXPECT_FALSE(dicho(QStringLiteral("Servicio guardado con éxito")));
  EXPECT_EQ(valor(QStringLiteral("SELECT idPaciente FROM OrdenServicios WHERE idOrden = %1").arg(id)).toString(),
            "PAC2");

  const qint32 facturada = orden("CLI2", nullptr, "FACTURADA", {{0, "LIMPIEZA", "1", "58"}}, "77");
  QStringList vistos;
  alMostrarModal([&](QWidget* w) {
    auto* f = qobject_cast<frmServicioLite*>(w);
    ASSERT_NE(f, nullptr);
    vistos << QString::number(f->NumeroCC()) << (f->RegistroUnico() ? "unico" : "varios")
           << (f->bRevisar()->isEnabled() ? "revisar" : "sin revisar");
    f->bCerrar_Click(true);
  });
  const auto s = AperturaServicioLite::Abrir(estacion_, QStringLiteral("CLI2"), QString(), false, facturada, nullptr,
                                             entorno_);
  EXPECT_TRUE(s.abierto);
  EXPECT_EQ(vistos, (QStringList{QString::number(facturada), "unico", "sin revisar"}));
  EXPECT_EQ(s.servicio, facturada);
  EXPECT_EQ(s.venta, 77);
  // A new order whose first line is cancelled shows nothing.
  const auto t = AperturaServicioLite::Abrir(estacion_, QStringLiteral("CLI1"), QString(), true, 0, nullptr, entorno_);
  EXPECT_FALSE(t.abierto);
  EXPECT_EQ(t.servicio, 0);
}

// The line buttons' refusals, each a message that changes nothing, and
// the one line "Agregar" adds to a new order.
TEST_P(VentanaLite, LasAccionesDeLineaYSusNegativas) {
  const qint32 abierta = orden("CLI1", nullptr, "ABIERTA", {{0, "REPARA", "1", "116"}});
  const qint32 cerrada = orden("CLI1", nullptr, "CERRADA", {{0, "REPARA", "1", "116"}});
  sql(QStringLiteral("UPDATE OrdenServicios SET Cerrado = 1 WHERE idOrden = %1").arg(cerrada));
  const qint32 facturada = orden("CLI1", nullptr, "FACTURADA", {{0, "REPARA", "1", "116"}}, "55");
  enum class Accion { Agregar, Modificar, Quitar, Servidores };
  struct Caso {
    const char* nombre;
    qint32 orden;  // 0: a new order
    Accion accion;
    qint32 negado;
    QString texto;
  };
  const QString sinAgregar = QStringLiteral("No tiene permiso para agregar o quitar elementos de este tipo");
  const QString sinModificar = QStringLiteral("No tiene permiso para modificar renglones de esta pestaña");
  const QString sinServidores = QStringLiteral("No tiene permiso para intercambiar servidores");
  const Caso casos[] = {
      {"add to a saved order without 435", abierta, Accion::Agregar, 435, sinAgregar},
      {"change without 602", abierta, Accion::Modificar, 602, sinModificar},
      {"change without 435", abierta, Accion::Modificar, 435, sinModificar},
      {"remove without 602", abierta, Accion::Quitar, 602, sinModificar},
      {"servers of a new order", 0, Accion::Servidores, 0, sinServidores},
      {"servers without 434", abierta, Accion::Servidores, 434, sinServidores},
      {"add to a closed order", cerrada, Accion::Agregar, 0, QStringLiteral("Este servicio se encuentra cerrado")},
      {"remove from an invoiced order", facturada, Accion::Quitar, 0,
       QStringLiteral("Este servicio se encuentra facturado")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->negados.clear();
    if (c.negado) entorno_->negados.insert(c.negado);
    auto f = ventana();
    if (c.orden) {
      ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, c.orden));
    } else {
      editor_->respuestas = {linea()};
      f->CodigoCliente(QStringLiteral("CLI1"));
      bool cancelar = false;
      f->cmbCodigo_Validate(cancelar);
      ASSERT_FALSE(cancelar);
    }
    const QStringList antes = filas(QStringLiteral("SELECT * FROM OrdenServiciosDetalle ORDER BY 1"));
    const int llamadas = editor_->llamadas;
    mensajes_.limpiar();
    switch (c.accion) {
      case Accion::Agregar: f->cmdAgregarServicio_Click(); break;
      case Accion::Modificar: f->cmdModificarServicio_Click(); break;
      case Accion::Quitar: f->cmdQuitarServicio_Click(); break;
      case Accion::Servidores: f->pbServidores_Click(); break;
    }
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, c.texto);
    EXPECT_EQ(mensajes_.ultima().titulo, "Velmora");
    EXPECT_EQ(editor_->llamadas, llamadas);
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM OrdenServiciosDetalle ORDER BY 1")), antes);
    EXPECT_EQ(cuantas("OrdenServiciosEventos"), 0);
  }
  // A new order needs no right for its service lines; one press, one line.
  entorno_->negados = {435, 602};
  auto f = ventana();
  editor_->respuestas = {linea(), linea("LIMPIEZA", "LIMPIEZA GENERAL"), linea()};
  f->CodigoCliente(QStringLiteral("CLI1"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  ASSERT_FALSE(cancelar);
  f->cmdAgregarServicio_Click();
  EXPECT_EQ(f->Renglones().Renglones(), 2);
  EXPECT_EQ(f->liServiciosOrden()->count(), 2);
  EXPECT_EQ(f->Label2()->text(), "Descripción de los servicios incluídos en esta orden (2):");
  EXPECT_EQ(editor_->respuestas.size(), 1u);
  // The price of a new order's line is not adjusted: no line is even picked.
  bool elegido = false;
  f->elegirRenglon = [&] {
    elegido = true;
    return 1;
  };
  f->AjustarPrecioRenglon();
  EXPECT_FALSE(elegido);
}

// The double click on an instalment: an invoiced one opens its sale on its
// own and the order is reloaded, marked as touched; a sale made at the
// till, which the sales card does not open, is named by its invoice
// instead; one paid on account, or any with editing not allowed, does
// nothing.
TEST_P(VentanaLite, DobleClicSobreUnaCuota) {
  const qint32 id = orden("CLI1", nullptr, "FINANCIADA", {{0, "REPARA", "1", "348"}});
  const qint32 detalle = valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt();
  sql("INSERT INTO Ventas (idVenta, idCliente, idUsuario, idCompania, idSedeCompania, Borrador, VentaRealizada, "
      "PuntoDeVenta, FechaCreacion) VALUES (91, 'CLI1', 'DEF', 'DEF', 'DEF', 0, 1, 1, '2026-05-06 10:00:00')");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha) VALUES (91, 0, 321, '2026-05-06 10:00:00')");
  for (const char* c : {"0, 1, 116, 116, 90, NULL", "1, 0, 100, 116, NULL, 5", "2, 0, 100, 116, NULL, NULL",
                        "3, 0, 16, 16, 91, NULL"})
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, EsInicial, "
                       "MontoCuota, MontoCuotaMasImpuesto, idVenta, idMovimientoCuenta) VALUES (%1, %2)")
            .arg(detalle)
            .arg(QLatin1String(c)));
  struct Caso {
    const char* nombre;
    int fila;
    bool edicion;
    bool abreVenta;
    bool recarga;
  };
  const Caso casos[] = {{"invoiced", 0, true, true, true},
                        {"paid on account", 1, true, false, false},
                        {"unpaid, editing not allowed", 2, false, false, false},
                        {"invoiced at the till", 3, true, false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = ventana();
    std::vector<PeticionFicha> abiertas;
    f->abrirFicha = [&](const PeticionFicha& p, QString*) {
      abiertas.push_back(p);
      return true;
    };
    f->PermitirEdicion(c.edicion);
    ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, id));
    ASSERT_EQ(f->lvFinanciamiento()->model()->rowCount(), 4);
    EXPECT_EQ(f->pBotoneraRenglon()->isVisibleTo(f.get()), c.edicion);
    f->SeleccionarFilaFinanciamiento(clsRenglonServicio::ClaveItemInsumo(1, c.fila));
    const qint64 sello = valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(id)).toLongLong();
    mensajes_.limpiar();
    f->AccionCuotaSeleccionada();
    const qint64 despues = valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(id)).toLongLong();
    ASSERT_EQ(abiertas.size(), c.abreVenta ? 1u : 0u);
    EXPECT_EQ(despues, c.recarga ? sello + 1 : sello);
    if (c.fila == 3) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto,
                QString::fromUtf8("Esta cuota ya fue facturada en el punto de venta (documento N° 321)."));
    }
    if (!c.abreVenta) continue;
    EXPECT_EQ(abiertas[0].numero, 32);
    EXPECT_EQ(abiertas[0].clave, " 90");
    EXPECT_TRUE(abiertas[0].registroUnico);
    EXPECT_FALSE(abiertas[0].permitirEditar || abiertas[0].permitirEliminar || abiertas[0].permitirAgregar);
    EXPECT_EQ(abiertas[0].extra1, QVariant(true));
    EXPECT_EQ(valor(QStringLiteral("SELECT ModificadoPor FROM OrdenServicios WHERE idOrden = %1").arg(id)).toString(),
              "ana");
    // The window took the stamp it wrote.
    mensajes_.limpiar();
    EXPECT_TRUE(basServicios(estacion_, entorno_).VerificarSello(*f));
  }
}

// A customer without patients: ticking the box opens the patient dialog at
// once, preset with the customer's name; the code typed is selected.
TEST_P(VentanaLite, UnClienteSinPacientesAbreLaVentanaDePacientes) {
  editor_->respuestas = {linea()};
  auto f = ventana();
  QStringList llamadas;
  f->ventanaPaciente = [&](const QString& cliente, const QString& nombre, QString& paciente) {
    llamadas << cliente + u'|' + nombre;
    paciente = QStringLiteral("HIJO");
    return true;
  };
  f->CodigoCliente(QStringLiteral("CLI2"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  ASSERT_FALSE(cancelar);
  EXPECT_TRUE(llamadas.isEmpty());
  f->chkPaciente()->setChecked(true);
  f->chkPaciente_Click();
  EXPECT_EQ(llamadas, QStringList{"CLI2|NOMBRE CLI2"});
  EXPECT_EQ(f->cmbPaciente()->currentText(), "HIJO");
  EXPECT_TRUE(f->cmbPaciente()->isEnabled());
  // With patients listed, ticking it again asks nothing.
  f->chkPaciente()->setChecked(false);
  f->chkPaciente_Click();
  EXPECT_FALSE(f->cmbPaciente()->isEnabled());
  f->chkPaciente()->setChecked(true);
  f->chkPaciente_Click();
  EXPECT_EQ(llamadas.size(), 1);
}

// A customer not on file typed by its NIT at a Colombian desk, then Enter:
// the program's own question; Sí opens the customer card on a new customer
// with the NIT and, once it is saved, the order starts for it (its first
// line asked for). No keeps the NIT typed and adds nothing, and the
// customer button then opens the card on it as a new customer. A code that
// is no NIT, or a user without the right to add customers, is told it was
// not found.
TEST_P(VentanaLite, UnNITQueNoEstaSeAgregaDesdeLaCajaDelCliente) {
  PaisDePrueba pais(QStringLiteral("CO"));
  FichaClienteNueva ficha([this](const QString& c) { sql(FichaClienteNueva::insercion(c)); });
  PrestarServicio<ServiciosFichas>(&ficha);
  const QString nit = QStringLiteral("860034313-7");
  const struct Caso {
    const char* nombre;
    QString tecleado;
    int respuesta;  // 0: nothing is asked
    std::set<qint32> negados;
    bool agregado;
  } casos[] = {
      {"aceptado", nit, vb::Yes, {}, true},
      {"rechazado", nit, vb::No, {}, false},
      {"no es un NIT", QStringLiteral("ABC-1"), 0, {}, false},
      {"sin derecho a agregar clientes", nit, 0, {20002}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente = '%1'").arg(c.tecleado));
    ficha.peticiones.clear();
    entorno_->negados = c.negados;
    editor_->respuestas = {linea()};
    mensajes_.limpiar();
    if (c.respuesta) mensajes_.responder(c.respuesta);
    auto f = ventana();
    f->cmbCodigo()->setEditText(c.tecleado);
    QTest::keyClick(f->cmbCodigo()->lineEdit(), Qt::Key_Return);

    const QString pregunta = QStringLiteral("¿Desea agregar este nuevo elemento: ") + c.tecleado + u'?';
    EXPECT_EQ(dicho(pregunta), c.respuesta != 0);
    ASSERT_EQ(ficha.peticiones.size(), c.respuesta == vb::Yes ? 1u : 0u);
    for (const PeticionFicha& p : ficha.peticiones) {
      EXPECT_EQ(p.numero, 0);
      EXPECT_EQ(p.claveAgregar, c.tecleado);
      EXPECT_TRUE(p.agregarClave);
      EXPECT_TRUE(p.cerrarAlGuardar);
    }
    EXPECT_EQ(f->CampoMostrar(), c.agregado);
    EXPECT_EQ(cuantas(QStringLiteral("Clientes WHERE idCliente = '%1'").arg(c.tecleado)), c.agregado ? 1 : 0);
    if (c.agregado) {
      EXPECT_EQ(f->CodigoCliente(), c.tecleado);
      EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("CLIENTE ") + c.tecleado);
    } else if (c.respuesta) {
      EXPECT_EQ(f->cmbCodigo()->currentText(), c.tecleado) << "what was typed stays";
      entorno_->negados.clear();
      f->bAbrirCliente_Click();
      ASSERT_EQ(ficha.peticiones.size(), 1u);
      EXPECT_EQ(ficha.peticiones[0].claveAgregar, c.tecleado);
      EXPECT_TRUE(ficha.peticiones[0].clave.isEmpty());
      EXPECT_EQ(f->CodigoCliente(), c.tecleado);
    } else {
      EXPECT_TRUE(dicho(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + c.tecleado));
    }
  }
  PrestarServicio<ServiciosFichas>(nullptr);
}

// The customer card from the "new" button as the desk uses it: a customer
// saved there is handed back (the card closes once saved) and becomes the
// customer of the empty window and of a new order on screen, which is
// stored with it; a saved order keeps its own.
TEST_P(VentanaLite, UnClienteNuevoDesdeElBotonQuedaEnLaOrden) {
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

  // The empty window, on the counter customer: the card opens blank.
  {
    auto f = ventana();
    f->CodigoCliente(QStringLiteral("DEF"));
    f->bAbrirCliente_Click();
    ASSERT_EQ(ficha.peticiones.size(), 1u);
    EXPECT_TRUE(ficha.peticiones[0].clave.isEmpty());
    EXPECT_EQ(f->CodigoCliente(), "NUEVO1");
    EXPECT_EQ(f->txtNombreCliente()->text(), "CLIENTE NUEVO1");
  }
  // A new order on screen, started for CLI1.
  {
    editor_->respuestas = {linea()};
    auto f = ventana();
    f->CodigoCliente(QStringLiteral("CLI1"));
    bool cancelar = false;
    f->cmbCodigo_Validate(cancelar);
    ASSERT_FALSE(cancelar);
    ASSERT_TRUE(f->CampoMostrar());
    ASSERT_TRUE(f->Agregar());
    f->bAbrirCliente_Click();
    EXPECT_EQ(f->CodigoCliente(), "NUEVO2");
    EXPECT_EQ(f->txtNombreCliente()->text(), "CLIENTE NUEVO2");
    mensajes_.limpiar();
    f->bValidar_Click();
    const qint32 id = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
    ASSERT_GT(id, 0) << mensajes_.preguntas().size();
    EXPECT_EQ(valor(QStringLiteral("SELECT idCliente FROM OrdenServicios WHERE idOrden = %1").arg(id)).toString(),
              "NUEVO2");
  }
  // A saved order.
  {
    const qint32 id = orden("CLI1", nullptr, "PANTALLA ROTA", {{0, "REPARA", "1", "116"}});
    auto f = ventana();
    ArgumentosLlenarForm a;
    a.id = u' ' + QString::number(id);
    a.AvisarError = false;
    ASSERT_TRUE(f->Local_LlenarForm(a));
    f->bAbrirCliente_Click();
    EXPECT_EQ(f->CodigoCliente(), "CLI1");
    EXPECT_EQ(valor(QStringLiteral("SELECT idCliente FROM OrdenServicios WHERE idOrden = %1").arg(id)).toString(),
              "CLI1");
  }
  PrestarServicio<ServiciosFichas>(nullptr);
  ASSERT_EQ(ficha.peticiones.size(), 3u);
  for (const PeticionFicha& p : ficha.peticiones) {
    EXPECT_EQ(p.numero, 0);
    EXPECT_TRUE(p.cerrarAlGuardar);
  }
}

// A save that fails leaves the new order on screen as it was, says why and
// stores nothing; a customer that cannot be read is an error, not a code
// that does not exist.
TEST_P(VentanaLite, UnFalloAlGuardarConservaLaOrdenNueva) {
  editor_->respuestas = {linea()};
  auto f = ventana();
  f->CodigoCliente(QStringLiteral("CLI1"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  ASSERT_FALSE(cancelar);
  f->txtDescripcion()->setText(QStringLiteral("NO ENCIENDE"));
  RegistroServicios::Retirar<IEstimacionComisionServicio>();
  mensajes_.limpiar();
  f->bValidar_Click();
  RegistroServicios::Instalar<IEstimacionComisionServicio>(std::make_shared<EstimacionAceptadaLite>());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_NE(mensajes_.ultima().texto, QStringLiteral("Servicio guardado con éxito"));
  EXPECT_EQ(cuantas("OrdenServicios"), 0);
  EXPECT_TRUE(f->Agregar());
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->NumeroCC(), 0);
  EXPECT_EQ(f->lblNumeroServicio()->text(), "Nuevo");
  EXPECT_EQ(f->Renglones().Renglones(), 1);
  EXPECT_EQ(f->DatosServicio().idCliente, "");
  // The same order saves once the step can be taken.
  mensajes_.limpiar();
  f->bValidar_Click();
  EXPECT_TRUE(dicho(QStringLiteral("Servicio guardado con éxito")));
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(filas(QStringLiteral("SELECT idCliente, Descripcion, Referencia FROM OrdenServicios WHERE idOrden = %1")
                      .arg(f->NumeroCC())),
            QStringList{"CLI1|NO ENCIENDE|(PACIENTE)"});
  // Removing the only line of a new order leaves nothing to save.
  editor_->respuestas = {linea()};
  auto g = ventana();
  g->CodigoCliente(QStringLiteral("CLI2"));
  cancelar = false;
  g->cmbCodigo_Validate(cancelar);
  ASSERT_FALSE(cancelar);
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  g->cmdQuitarServicio_Click();
  ASSERT_EQ(g->Renglones().Renglones(), 0);
  g->bValidar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe agregar al menos un renglón de servicio"));
  EXPECT_EQ(cuantas("OrdenServicios"), 1);

  sql("ALTER TABLE ClientesPacientes RENAME TO PacientesApartados");
  sql("ALTER TABLE Clientes RENAME TO ClientesApartados");
  auto h = ventana();
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CLI1");
  mensajes_.limpiar();
  const bool abierta = h->Local_LlenarForm(a);
  sql("ALTER TABLE ClientesApartados RENAME TO Clientes");
  sql("ALTER TABLE PacientesApartados RENAME TO ClientesPacientes");
  EXPECT_FALSE(abierta);
  EXPECT_TRUE(a.ErrorAlAbrir);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, TextosFichas::texto(TextosFichas::kErrorMostrarRegistro));
  EXPECT_EQ(editor_->llamadas, 2);
}

// The printed sheets of the actions menu: report, title and the order as
// its first key; a separator or a new order prints nothing.
TEST_P(VentanaLite, LasHojasImpresas) {
  const qint32 id = orden("CLI1", nullptr, "X", {{0, "REPARA", "1", "116"}});
  auto f = ventana();
  QStringList pedidas;
  f->imprimir = [&](qint32 reporte, const QString& titulo, const QString& clave) {
    pedidas << QString::number(reporte) + u'|' + titulo + u'|' + clave;
  };
  for (int e = 0; e < 5; ++e) f->mnuAccionesEmitirM_Click(e);
  EXPECT_TRUE(pedidas.isEmpty());
  ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, id));
  for (int e = 0; e < 5; ++e) f->mnuAccionesEmitirM_Click(e);
  const QString n = QString::number(id);
  EXPECT_EQ(pedidas, (QStringList{"78|Hoja de Servicio|" + n, "79|Cotización de Servicio|" + n,
                                  "120|Recepción de Servicio|" + n}));
  // Without a report engine the user is told.
  f->imprimir = nullptr;
  mensajes_.limpiar();
  f->mnuAccionesEmitirM_Click(0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("no está disponible")));
  // With one, the sheet goes to it with the order by its number.
  struct Reportes : IServicioReportes {
    std::vector<Solicitud> pedidas;
    bool Disponible() const override { return true; }
    bool Reporte(const Solicitud& s) override {
      pedidas.push_back(s);
      return true;
    }
  } reportes;
  {
    InstalacionTemporal<IServicioReportes> instalado(reportes);
    f->mnuAccionesEmitirM_Click(3);
  }
  ASSERT_EQ(reportes.pedidas.size(), 1u);
  EXPECT_EQ(reportes.pedidas[0].Numero, 120);
  EXPECT_EQ(reportes.pedidas[0].Titulo, QString::fromUtf8("Recepción de Servicio"));
  EXPECT_EQ(ValoresReporte(reportes.pedidas[0].Parametros), QStringList{"idServicio:Entero=" + n});
}

// The whole order invoiced from the window: once the sale window closes
// with its sale posted (from another connection, as the till does), the
// window shows the order as the sale left it, its instalment invoiced and
// nothing left to pay; closed and named by its sale when the sale closed it.
TEST_P(VentanaLite, FacturarTodoMuestraLaOrdenComoLaDejoLaVenta) {
  // The office sales window is installed (the window only asks that it is).
  const FabricaFichas::Fabrica anterior = FabricaFichas::Actual(32);
  FabricaFichas::Registrar(32, [](qint32) -> FichaRegistro* { return nullptr; });
  for (const bool entera : {true, false}) {
    SCOPED_TRACE(entera ? "order closed by the sale" : "only its instalment billed");
    const qint32 id = orden("CLI1", nullptr, "VISITA", {{0, "REPARA", "1", "580"}});
    const qint32 detalle = valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, EsInicial, "
                       "MontoCuota, MontoCuotaMasImpuesto) VALUES (%1, 0, 1, 500, 580)")
            .arg(detalle));
    auto f = ventana();
    std::vector<PeticionFicha> abiertas;
    f->abrirFicha = [&](const PeticionFicha& p, QString*) {
      abiertas.push_back(p);
      sql("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, Borrador, VentaRealizada, "
          "FechaCreacion) VALUES ('CLI1', 'DEF', 'DEF', 'DEF', 0, 1, '2026-05-04 10:00:00')");
      const qint32 v = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
      sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = %1 WHERE idOrdenServicioDetalle = %2")
              .arg(v)
              .arg(detalle));
      sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = 580 WHERE idOrdenServicioDetalle = %1")
              .arg(detalle));
      if (entera)
        sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = %1, Cerrado = 1, PuedeReAbrir = 0, "
                           "TieneCuotasFacturadas = 1, RWVS = RWVS + 1 WHERE idOrden = %2")
                .arg(v)
                .arg(id));
      return true;
    };
    ASSERT_TRUE(f->AbrirServicio(frmServicioLite::kDirecto, id));
    EXPECT_EQ(f->lblSaldoVencidoCxC(1)->text(), QString());
    EXPECT_TRUE(f->lblSaldoVencidoCxC(3)->text().contains(QStringLiteral("580")));
    mensajes_.limpiar();
    f->bFacturar()->click();
    for (const auto& p : mensajes_.preguntas()) ADD_FAILURE() << p.texto.toStdString();
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_TRUE(f->lblSaldoVencidoCxC(1)->text().contains(QStringLiteral("580")))
        << f->lblSaldoVencidoCxC(1)->text().toStdString();
    EXPECT_FALSE(f->lblSaldoVencidoCxC(3)->text().contains(QStringLiteral("580")))
        << f->lblSaldoVencidoCxC(3)->text().toStdString();
    EXPECT_EQ(f->chkCerrado()->isChecked(), entera);
    EXPECT_EQ(f->lbidVenta()->text().isEmpty(), !entera);
  }
  if (anterior)
    FabricaFichas::Registrar(32, anterior);
  else
    FabricaFichas::Quitar(32);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaLite);
