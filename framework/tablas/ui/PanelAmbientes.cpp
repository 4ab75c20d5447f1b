#include "tablas/ui/PanelAmbientes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "tablas/ReglasAmbientes.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/clsDBControles.h"

PanelAmbientes::PanelAmbientes(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo4"));
  auto* g = new QGridLayout(this);
  using C = CajasPanelTipo2;
  descripcion_ = C::Caja(this, QStringLiteral("txtD2"), C::Salida::RecortarMayusculas);
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lblDescripcionAmbiente"), QStringLiteral("Descripción:"), 35016),
          descripcion_);
  tipo_ = new QComboBox(this);
  tipo_->setObjectName(QStringLiteral("cmbC05"));
  tipo_->addItems(ReglasAmbientes::TiposAmbiente());
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lblTipoAmbiente"), QStringLiteral("Tipo Ambiente:")), tipo_);
  comandera_ = new QComboBox(this);
  comandera_->setObjectName(QStringLiteral("cmbC09"));
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lblComandera"), QStringLiteral("Comandera asignada por defecto:")),
          comandera_);
  activo_ = C::Casilla(this, QStringLiteral("chkC08"), QStringLiteral("Ambiente Activo"));
  C::Fila(g, nullptr, activo_);
  botoneraPropia_ = new QRadioButton(QStringLiteral("Este ambiente tiene su propio Menu Board"), this);
  botoneraPropia_->setObjectName(QStringLiteral("opAmbBotonera0"));
  botoneraOtro_ = new QRadioButton(QStringLiteral("Este ambiente utiliza el Menu Board de otro ambiente:"), this);
  botoneraOtro_->setObjectName(QStringLiteral("opAmbBotonera1"));
  C::Fila(g, nullptr, botoneraPropia_);
  C::Fila(g, nullptr, botoneraOtro_);
  lblOtro_ = C::Etiqueta(this, QStringLiteral("lbl7"), QStringLiteral("Otro Ambiente:"));
  otro_ = new QComboBox(this);
  otro_->setObjectName(QStringLiteral("cmbC06"));
  C::Fila(g, lblOtro_, otro_);
  variante_ = new QComboBox(this);
  variante_->setObjectName(QStringLiteral("cmbC010"));
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lblVariante"), QStringLiteral("Variante Principal:")), variante_);
  fijar_ = new QPushButton(QStringLiteral("&Predeterminar en este equipo"), this);
  fijar_->setObjectName(QStringLiteral("bFijarAmbiente"));
  fijar_->setAutoDefault(false);
  C::Fila(g, nullptr, fijar_);
  estaciones_ = new QListWidget(this);
  estaciones_->setObjectName(QStringLiteral("liEstaciones"));
  estaciones_->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* lblEstaciones = C::Etiqueta(this, QStringLiteral("lblEstaciones"),
                                    QStringLiteral("Restringir ambiente sólo a estas estaciones:"));
  lblEstaciones->setWordWrap(true);
  C::Fila(g, lblEstaciones, estaciones_);
  servicio_ = C::Casilla(this, QStringLiteral("chkC020"), QStringLiteral("Aplica 10% por servicios"));
  cortesia_ = C::Casilla(this, QStringLiteral("chkC021"), QStringLiteral("Permitir 100% de descuento por cortesía"));
  nombreCliente_ = C::Casilla(this, QStringLiteral("chkC027"), QStringLiteral("Solicitar nombre del cliente"));
  C::Fila(g, nullptr, servicio_);
  C::Fila(g, nullptr, cortesia_);
  C::Fila(g, nullptr, nombreCliente_);
  g->setColumnStretch(1, 1);

  connect(botoneraPropia_, &QRadioButton::clicked, this, [this] { MostrarOtroAmbiente(false); });
  connect(botoneraOtro_, &QRadioButton::clicked, this, [this] { MostrarOtroAmbiente(true); });
  connect(fijar_, &QPushButton::clicked, this, [this] { bFijarAmbiente_Click(); });
  botoneraPropia_->setChecked(true);
  MostrarOtroAmbiente(false);
}

ConfiguracionFichaTipo2 PanelAmbientes::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasAmbientes::kFicha;
  c.Tabla = QStringLiteral("Ambientes");
  c.CampoClave = QStringLiteral("idAmbiente");
  c.TituloCadena = 26114;
  c.TituloFijo = QStringLiteral("Ambientes del Restaurant");
  return c;
}

void PanelAmbientes::Cargar(clsRecordset& rs, bool nuevo) {
  nuevo_ = nuevo;
  clsDB& db = ficha()->db();
  clsDBControles controles(db);
  controles.EnlazarCampo_TextBox(descripcion_, rs, QStringLiteral("Descripcion"), nuevo);
  CajasPanelTipo2::EnlazarCasilla(activo_, rs, QStringLiteral("Activo"), nuevo, true);
  servicio_->setChecked(!nuevo && CajasPanelTipo2::MayorQueCero(rs, QStringLiteral("PorcentajeTip")));
  cortesia_->setChecked(!nuevo && CajasPanelTipo2::MayorQueCero(rs, QStringLiteral("PermitirCortesia")));
  CajasPanelTipo2::EnlazarCasilla(nombreCliente_, rs, QStringLiteral("SolicitarNombreCliente"), nuevo, false);
  tipo_->setCurrentIndex(nuevo ? 0 : ReglasAmbientes::PosicionTipo(rs.Valor(QStringLiteral("Tipo"))));

  const QString ninguna = QString::fromUtf8(kNinguna);
  controles.LlenarComboBox_ListBox(QStringLiteral("SELECT idAreaComanda FROM AreasComanda"), comandera_,
                                   QStringLiteral("idAreaComanda"));
  comandera_->insertItem(0, ninguna);
  comandera_->setCurrentIndex(0);
  controles.LlenarComboBox_ListBox(QStringLiteral("SELECT idVariante FROM VariantesVenta"), variante_,
                                   QStringLiteral("idVariante"));
  variante_->insertItem(0, ninguna);
  variante_->setCurrentIndex(0);

  if (nuevo) {
    botoneraPropia_->setChecked(true);
    MostrarOtroAmbiente(false);
  } else {
    if (!rs.EsNulo(QStringLiteral("VariantePrincipal")))
      ZelC_FuncionesControles::SeleccionarTextoCombo(variante_, rs.Texto(QStringLiteral("VariantePrincipal")), true,
                                                     false);
    if (!rs.EsNulo(QStringLiteral("ComanderaBusqueda")))
      ZelC_FuncionesControles::SeleccionarTextoCombo(comandera_, rs.Texto(QStringLiteral("ComanderaBusqueda")), true,
                                                     false);
    if (rs.EsNulo(QStringLiteral("CopiarBotoneraDesde"))) {
      LlenarOtrosAmbientes(QString());
      botoneraPropia_->setChecked(true);
      MostrarOtroAmbiente(false);
    } else {
      LlenarOtrosAmbientes(rs.Texto(QStringLiteral("CopiarBotoneraDesde")));
      botoneraOtro_->setChecked(true);
      MostrarOtroAmbiente(true);
    }
  }
  CargarEstacionesAmbiente(nuevo ? QStringLiteral(" ") : rs.Texto(QStringLiteral("idAmbiente")));
}

void PanelAmbientes::MostrarOtroAmbiente(bool mostrar) {
  if (mostrar && nuevo_ && ficha()) LlenarOtrosAmbientes(QString());
  otro_->setVisible(mostrar);
  lblOtro_->setVisible(mostrar);
}

void PanelAmbientes::LlenarOtrosAmbientes(const QString& ambiente) {
  clsDB& db = ficha()->db();
  clsDBControles(db).LlenarComboBox_ListBox(ReglasAmbientes::ConsultaOtrosAmbientes(db.Sintaxis(), ficha()->CodigoActual()),
                                            otro_, QStringLiteral("idAmbiente"), false, {}, true, true);
  if (!ambiente.isEmpty()) ZelC_FuncionesControles::SeleccionarTextoCombo(otro_, ambiente, true, false);
}

void PanelAmbientes::CargarEstacionesAmbiente(const QString& codigo) {
  estaciones_->clear();
  clsDB& db = ficha()->db();
  clsRecordset rs;
  if (!db.AbrirRs(rs, ReglasAmbientes::ConsultaEstaciones(db.Sintaxis(), codigo))) return;
  for (; !rs.Eof(); rs.MoveNext()) {
    auto* item = new QListWidgetItem(rs.Texto(QStringLiteral("Nombre")), estaciones_);
    item->setData(Qt::UserRole, rs.Texto(QStringLiteral("idEstacion")));
    if (!rs.EsNulo(QStringLiteral("idAmbiente"))) item->setSelected(true);
  }
}

QStringList PanelAmbientes::estacionesSeleccionadas() const {
  QStringList r;
  for (int i = 0; i < estaciones_->count(); ++i)
    if (estaciones_->item(i)->isSelected()) r << estaciones_->item(i)->data(Qt::UserRole).toString();
  return r;
}

bool PanelAmbientes::Validar(bool nuevo) {
  Q_UNUSED(nuevo);
  CajasPanelTipo2::AplicarSalida(descripcion_);
  if (!botoneraOtro_->isChecked()) return true;
  if (otro_->currentIndex() < 0) {
    // Nothing to copy from: the ambient keeps a panel of its own.
    botoneraPropia_->setChecked(true);
    MostrarOtroAmbiente(false);
    return true;
  }
  const auto r = ReglasAmbientes::ComprobarOtroAmbiente(ficha()->db(), ficha()->CodigoActual(), otro_->currentText());
  if (r == ReglasAmbientes::OtroAmbiente::Valido) return true;
  otro_->setFocus();
  ServicioMensajes::MsgBox(QString::fromUtf8(r == ReglasAmbientes::OtroAmbiente::IgualAlCodigo ? kOtroIgualAlCodigo
                                                                                                : kOtroSinBotonera),
                           vb::Exclamation, clsZelVuzazir().NombreProducto());
  return false;
}

QString PanelAmbientes::TextoGuardar(const QString& codigo, bool nuevo) {
  DatosAmbiente d;
  d.Codigo = codigo;
  d.Descripcion = descripcion_->text();
  d.Activo = activo_->isChecked();
  d.PermitirCortesia = cortesia_->isChecked();
  d.Tipo = tipo_->currentIndex();
  if (botoneraOtro_->isChecked() && otro_->currentIndex() >= 0) d.CopiarBotoneraDesde = otro_->currentText();
  if (comandera_->currentIndex() > 0) d.ComanderaBusqueda = comandera_->currentText();
  if (variante_->currentIndex() > 0) d.VariantePrincipal = variante_->currentText();
  d.Estaciones = estacionesSeleccionadas();
  d.AplicaServicio = servicio_->isChecked();
  d.SolicitarNombreCliente = nombreCliente_->isChecked();
  return ReglasAmbientes::TextoGuardar(ficha()->db().Sintaxis(), d, nuevo);
}

bool PanelAmbientes::DespuesDeGuardar(const QString& codigo, bool nuevo, QString& error) {
  Q_UNUSED(nuevo);
  return ReglasAmbientes::GuardarEstaciones(ficha()->db(), codigo, estacionesSeleccionadas(), error);
}

void PanelAmbientes::EstablecerEstacion(const QString& idEstacion, const QString& nombreEquipo) {
  idEstacion_ = idEstacion;
  nombreEquipo_ = nombreEquipo;
  estacionFijada_ = true;
}

bool PanelAmbientes::estacionActual(QString& id, QString& nombre) const {
  if (estacionFijada_) {
    id = idEstacion_;
    nombre = nombreEquipo_;
  } else if (clsEstacionDeTrabajo* e = Core::EstacionAplicacion()) {
    id = e->idWS();
    nombre = e->NombreEquipo();
  }
  return !id.isEmpty();
}

void PanelAmbientes::bFijarAmbiente_Click() {
  if (!ficha() || !ficha()->PermitirEdicion()) return;
  QString id, nombre;
  if (!estacionActual(id, nombre)) return;
  clsDB& db = ficha()->db();
  const auto tiene = ReglasAmbientes::TieneAmbientePredeterminado(db, id);
  if (!tiene) return;
  auto alCancelar = [this] {
    if (auto* b = ficha()->Ventana() ? ficha()->Ventana()->findChild<QWidget*>(QStringLiteral("bCancelar")) : nullptr)
      b->setFocus();
  };
  if (*tiene) {
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea eliminar el ambiente predeterminado de este equipo?"),
                                 vb::YesNo | vb::Question | vb::DefaultButton2,
                                 QStringLiteral("Este equipo ya tiene ambiente predeterminado")) != vb::Yes)
      return;
    alCancelar();
    if (ReglasAmbientes::QuitarAmbientePredeterminado(db, id))
      ServicioMensajes::MsgBox(QStringLiteral("Este equipo ") + nombre +
                                   QStringLiteral(" ya no tiene ambiente predeterminado"),
                               vb::Information, ficha()->Caption());
    return;
  }
  // A box without a code would clear the default and still say it was set.
  const QString codigo = ficha()->CodigoActual().trimmed();
  if (codigo.isEmpty()) return;
  alCancelar();
  if (ReglasAmbientes::FijarAmbientePredeterminado(db, id, codigo))
    ServicioMensajes::MsgBox(QStringLiteral("Ambiente ") + codigo +
                                 QStringLiteral(" establecido como predeterminado para este equipo ") + nombre,
                             vb::Information, ficha()->Caption());
}
