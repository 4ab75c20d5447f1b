/*
 * Edits a company's bank account: its bank, two general flags and four flags that say which
 * modules may use it. The company comes from the session and enters the code query, the save and
 * the delete. For a new account, Validar reads the server's date into creacion_ before
 * TextoGuardar puts it in the statement, so Validar must run first. The bank list can open the
 * banks card through its button or the Space key.
 */
#include "tablas/ui/PanelCuentasBancos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/FabricaFichas.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/ReglasCuentasBancos.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ServiciosSeguridad.h"

PanelCuentasBancos::PanelCuentasBancos(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpo1"));
  using C = CajasPanelTipo2;
  auto* g = new QGridLayout(this);
  banco_ = new QComboBox(this);
  banco_->setObjectName(QStringLiteral("cmbC07"));
  // Lets eventFilter see the keys pressed in the combo before the combo handles them.
  banco_->installEventFilter(this);
  abrir_ = new QPushButton(this);
  abrir_->setObjectName(QStringLiteral("bAbrir7"));
  abrir_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  abrir_->setAutoDefault(false);
  auto* fila = new QWidget(this);
  auto* h = new QHBoxLayout(fila);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(banco_, 1);
  h->addWidget(abrir_);
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lblC010"), QStringLiteral("Banco:")), fila);
  activo_ = C::Casilla(this, QStringLiteral("chkC01"), QStringLiteral("Cuenta Activa"));
  recibeDesdeCaja_ = C::Casilla(this, QStringLiteral("chkC02"), QStringLiteral("Recibe Depósitos desde Caja"));
  C::Fila(g, nullptr, activo_);
  C::Fila(g, nullptr, recibeDesdeCaja_);
  dvo_ = C::Casilla(this, QStringLiteral("chkC03"), C::Cadena(37035, QStringLiteral("Ventas por Oficina")));
  dpv_ = C::Casilla(this, QStringLiteral("chkC04"), C::Cadena(37036, QStringLiteral("Punto de Venta")));
  dcc_ = C::Casilla(this, QStringLiteral("chkC05"), C::Cadena(37208, QStringLiteral("Cuentas por Cobrar")));
  dcp_ = C::Casilla(this, QStringLiteral("chkC06"), C::Cadena(37209, QStringLiteral("Cuentas por Pagar")));
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lbl2"), QStringLiteral("Disponible para:"), 37076), dvo_);
  // The caption "Disponible para:" stands beside the first of the four module boxes; these three
  // go below it without one.
  for (QCheckBox* c : {dpv_, dcc_, dcp_}) C::Fila(g, nullptr, c);
  g->setColumnStretch(1, 1);
  // The empty row after the last field takes the spare height.
  g->setRowStretch(g->rowCount(), 1);
  connect(abrir_, &QPushButton::clicked, this, [this] { bAbrir_Click(); });
}

// Asks the service on each call and keeps no copy, so the query, the check, the save and the
// delete each use the company of that moment.
QString PanelCuentasBancos::compania() { return Servicio<ServiciosSeguridad>()->CodigoCompania(); }

ConfiguracionFichaTipo2 PanelCuentasBancos::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasCuentasBancos::kFicha;
  c.Tabla = QStringLiteral("CuentasBancos");
  c.CampoClave = QStringLiteral("idCB");
  // The configuration can be asked for before the panel has a card; a default syntax engine then
  // stands in for the database's own.
  c.ConsultaCodigos = ReglasCuentasBancos::ConsultaCodigos(ficha() ? ficha()->db().Sintaxis() : clsSQLSyntaxEngine(),
                                                           compania());
  c.CodigoLibre = true;
  c.LongitudCodigo = 20;
  c.TituloCadena = 26082;
  c.TituloFijo = QStringLiteral("Cuentas Bancarias");
  c.EtiquetaCodigo = QStringLiteral("Cód. Cta:");
  c.ContextoAyuda = 117;
  return c;
}

void PanelCuentasBancos::Cargar(clsRecordset& rs, bool nuevo) {
  clsDB& db = ficha()->db();
  const QString bancos = ReglasCuentasBancos::ConsultaBancos(db);
  // An empty query means there are no banks to list, so the combo is emptied and no query is run.
  if (bancos.isEmpty())
    banco_->clear();
  else
    CombosFicha::LlenarComboCodigo(banco_, bancos, QStringLiteral("idBanco"), true, false, 0, false, false, &db);
  // A new account and a stored one with a null bank both start from the default bank. The test on
  // nuevo comes first, so the recordset is not consulted for a new account.
  const QString banco = nuevo || rs.EsNulo(QStringLiteral("idBanco"))
                            ? QString::fromLatin1(ReglasCuentasBancos::kBancoPredeterminado)
                            : rs.Texto(QStringLiteral("idBanco"));
  // Must follow the filling of the combo, because that replaces the rows it chooses from.
  ZelC_FuncionesControles::SeleccionarTextoCombo(banco_, banco, true, true);
  using C = CajasPanelTipo2;
  C::EnlazarCasilla(activo_, rs, QStringLiteral("Activo"), nuevo, true);
  C::EnlazarCasilla(recibeDesdeCaja_, rs, QStringLiteral("RecibeDesdeCaja"), nuevo, true);
  C::EnlazarCasilla(dvo_, rs, QStringLiteral("DVO"), nuevo, true);
  C::EnlazarCasilla(dpv_, rs, QStringLiteral("DPV"), nuevo, true);
  C::EnlazarCasilla(dcc_, rs, QStringLiteral("DCC"), nuevo, true);
  C::EnlazarCasilla(dcp_, rs, QStringLiteral("DCP"), nuevo, true);
}

bool PanelCuentasBancos::Validar(bool nuevo) {
  // Accounts belong to the company of the session; without one nothing
  // can be written.
  if (compania().trimmed().isEmpty()) {
    ServicioMensajes::MsgBox(QString::fromUtf8(ReglasCuentasBancos::kSinCompania), vb::Exclamation,
                             ficha()->Caption());
    // Stops before the date is read: without a company there is no account to create.
    return false;
  }
  if (nuevo) {
    // Read here, before the save's transaction, the date the account is
    // created on.
    creacion_ = ReglasCuentasBancos::FechaServidor(ficha()->db());
    // An account cannot be created without a valid server date. Edits skip this block, so they can
    // be saved even if the date cannot be read.
    if (!creacion_.isValid()) {
      ServicioMensajes::MsgBox(QString::fromUtf8(ReglasCuentasBancos::kSinFecha), vb::Exclamation,
                               ficha()->Caption());
      return false;
    }
  }
  return true;
}

QString PanelCuentasBancos::TextoGuardar(const QString& codigo, bool nuevo) {
  DatosCuentaBanco d;
  d.Codigo = codigo;
  // With no row selected the bank is sent as an empty string, and the text left in the combo is
  // ignored.
  d.idBanco = ZelC_FuncionesControles::IndiceSeleccionado(banco_) >= 0 ? banco_->currentText() : QString();
  d.Activo = activo_->isChecked();
  d.RecibeDesdeCaja = recibeDesdeCaja_->isChecked();
  d.DVO = dvo_->isChecked();
  d.DPV = dpv_->isChecked();
  d.DCC = dcc_->isChecked();
  d.DCP = dcp_->isChecked();
  // Normally the date kept by Validar. The server is asked again only for a new account whose date
  // is still invalid, as when this method is called without Validar.
  QDate creacion = creacion_;
  if (nuevo && !creacion.isValid()) creacion = ReglasCuentasBancos::FechaServidor(ficha()->db());
  return ReglasCuentasBancos::TextoGuardar(ficha()->db().Sintaxis(), d, nuevo, compania(), creacion);
}

bool PanelCuentasBancos::Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) {
  // Set whatever the outcome, to tell the caller that the panel has dealt with the deletion
  // itself. Whether the account went, and the reason if not, come back in eliminado and error.
  manejado = true;
  return ReglasCuentasBancos::Eliminar(ficha()->db(), codigo, compania(), eliminado, error);
}

QWidget* PanelCuentasBancos::PrimerCampo() { return banco_; }

void PanelCuentasBancos::bAbrir_Click() {
  // Reached from the button and from the Space key, so the checks sit here and not in either
  // caller.
  if (!ficha() || !ficha()->PermitirEdicion()) return;
  // Installations without the banks module have no banks card to open.
  if (!FabricaFichas::Registrada(ReglasCuentasBancos::kFichaBancos)) return;
  // The options carry a pointer to the card's own database, so the banks card is opened on the
  // same connection object.
  CombosFicha::OpcionesFichaCombo o;
  o.db = &ficha()->db();
  CombosFicha::AbrirFichaCombo(ficha()->Ventana(), banco_, ReglasCuentasBancos::kFichaBancos,
                               QStringLiteral("Bancos"), QStringLiteral("idBanco"), o);
}

bool PanelCuentasBancos::eventFilter(QObject* objeto, QEvent* evento) {
  // Space in the bank list opens the banks card, as its button does.
  if (objeto == banco_ && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
    // The key is consumed even when bAbrir_Click returns without opening anything, so Space never
    // reaches the combo's own handling. Other keys and other objects go on to the base class.
    bAbrir_Click();
    return true;
  }
  return PanelFichaTipo2::eventFilter(objeto, evento);
}
