/*
 * Shows the goods laid away for one customer and acts on them. Choosing a customer runs
 * Local_LlenarForm, which checks that the record exists, keeps its code in cliente_ and has the
 * rows loaded; only then do the fields appear. Each row carries the number of its inventory
 * movement in a hidden key, which the removal reads back. Deposits and the account statement are
 * handed to other windows. A single right, asked once in the constructor, governs opening,
 * editing, adding and removing.
 */
#include "backoffice/ui/frmApartado.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosCuentas.h"
#include "ServiciosSeguridad.h"
#include "backoffice/ApartadosCliente.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "backoffice/ui/CompletadorPrefijo.h"

frmApartado::frmApartado(clsDB* db, std::function<bool(qint32)> permiso, QWidget* parent)
    : FichaRegistro(parent), db_(db) {
  setObjectName(QStringLiteral("frmApartado"));
  setWindowTitle(Core::CargarTextoRecurso(kPermiso));
  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setEditable(true);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  txtDescripcion_ = new QLineEdit(this);
  txtDescripcion_->setReadOnly(true);
  lvAA_ = new QTreeWidget(this);
  lvAA_->setRootIsDecorated(false);
  lvAA_->setSortingEnabled(true);
  lvAA_->setHeaderLabels({Core::CargarTextoRecurso(35008), Core::CargarTextoRecurso(35016),
                          Core::CargarTextoRecurso(35110), Core::CargarTextoRecurso(35118),
                          Core::CargarTextoRecurso(35062)});
  lblCuenta_ = new QLabel(this);
  bAbono_ = new QPushButton(Core::CargarTextoRecurso(37016), this);
  bElim_ = new QPushButton(Core::CargarTextoRecurso(117), this);
  bCuentas_ = new QPushButton(Core::CargarTextoRecurso(26013), this);
  bCancelar_ = new QPushButton(Core::CargarTextoRecurso(102), this);
  statusBar_ = new QStatusBar(this);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(cmbCodigo_);
  arriba->addWidget(txtDescripcion_, 1);
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {bAbono_, bElim_, bCuentas_}) botones->addWidget(b);
  botones->addStretch();
  botones->addWidget(bCancelar_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(lvAA_, 1);
  v->addWidget(lblCuenta_);
  v->addLayout(botones);
  v->addWidget(statusBar_);
  connect(bElim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(bAbono_, &QPushButton::clicked, this, [this] { bAbono_Click(); });
  connect(bCuentas_, &QPushButton::clicked, this, [this] { bCuentas_Click(); });
  // Cancel only hides the window; the object and the customer it has loaded remain.
  connect(bCancelar_, &QPushButton::clicked, this, [this] { hide(); });

  // With no function given, the security service answers, and a service that is not there counts
  // as a refusal.
  if (!permiso)
    permiso = [](qint32 p) {
      auto s = Servicio<ServiciosSeguridad>();
      return s && s->VerificarPermiso(p, QString(), QString(), false, false);
    };
  const bool permitido = permiso(kPermiso);
  PermisoOK(permitido);
  PermitirEdicion(permitido);
  PermitirAgregar(permitido);
  PermitirEliminar(permitido);
  // Without a database the box simply has no completion. The completer is a child of the box,
  // which deletes it.
  if (clsDB* base = BaseDatos())
    new CompletadorPrefijo(
        std::make_shared<ConsultaPrefijoCodigos>(
            ConsultaPrefijoCodigos(*base, QStringLiteral("Clientes"), QStringLiteral("idCliente"))
                .ConNombre(QStringLiteral("Descripcion"))),
        cmbCodigo_);
  // Starts with the customer's fields hidden, as no customer is loaded yet.
  local_MostrarCampos(false);
}

// Looked up at each use rather than stored, so the application's database is the one current at
// that moment.
clsDB* frmApartado::BaseDatos() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }
QString frmApartado::Titulo() const { return windowTitle(); }

bool frmApartado::LlenarCodigo() {
  // The code box completes from the customer key: there is no list to fill.
  if (!RegistroUnico()) statusBar_->showMessage(Core::CargarTextoRecurso(10009));
  return true;
}

// A failed query sets ErrorAlAbrir and shows no message here. An unknown customer sets it, with a
// message, only if the caller asked for warnings; otherwise the plain false is the whole answer.
bool frmApartado::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = BaseDatos();
  if (!db) return false;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"), {a.id},
                        {.avisarError = false})) {
    a.ErrorAlAbrir = true;
    return false;
  }
  if (rs.Eof()) {
    if (a.AvisarError) {
      a.ErrorAlAbrir = true;
      ServicioMensajes::MsgBox(Core::CargarTextoRecurso(10002), vb::Exclamation, Titulo());
    }
    return false;
  }
  // Kept only once the customer is known to exist. Removal and statement use this code, not the
  // text in the box, which the user may have changed since.
  cliente_ = a.id;
  cmbCodigo_->setEditText(a.id);
  if (a.LlenarCampos) txtDescripcion_->setText(rs.Texto(QStringLiteral("Descripcion")));
  Agregar(false);
  // The fields are revealed only after the rows were read; the customer counts as opened either
  // way.
  if (CargarArticulosApartados(a.id)) local_MostrarCampos(true);
  return true;
}

bool frmApartado::CargarArticulosApartados(const QString& idCliente) {
  lblCuenta_->clear();
  // The selected row's key is copied before clear() deletes the items, so the same row can be
  // selected again after the reload.
  const QString seleccion = lvAA_->currentItem() ? lvAA_->currentItem()->data(0, Qt::UserRole).toString() : QString();
  lvAA_->clear();
  clsDB* db = BaseDatos();
  if (!db) return false;
  std::vector<ApartadosCliente::Linea> lineas;
  if (!ApartadosCliente(*db).Leer(idCliente, lineas)) return false;
  for (const auto& l : lineas) {
    // Passing the tree to the constructor adds the row to it and gives the tree ownership.
    auto* item = new QTreeWidgetItem(
        lvAA_, {l.idItem, l.Descripcion, l.Precio.aTextoLocal() + QLatin1Char(' '), l.Cant.toString() + QLatin1Char(' '),
                QLocale().toString(l.Fecha.date(), QLocale::ShortFormat) + QLatin1Char(' ')});
    // Movement 125 gets the key "_125". The underscore has to stay one character, because
    // bElim_Click cuts exactly one to get the number back.
    const QString clave = QStringLiteral("_") + QString::number(l.idMovimientoInventario);
    item->setData(0, Qt::UserRole, clave);
    if (clave == seleccion) lvAA_->setCurrentItem(item);
  }
  lblCuenta_->setText(QStringLiteral("Total Items: ") + QString::number(lineas.size()));
  return true;
}

// The code box and the cancel button are not in this list, so another customer can be entered
// while the rest is hidden.
void frmApartado::local_MostrarCampos(bool mostrar) {
  for (QWidget* w : std::initializer_list<QWidget*>{txtDescripcion_, lvAA_, lblCuenta_, bAbono_, bCuentas_, bElim_})
    w->setVisible(mostrar);
  // Removal needs both an existing record and the right to remove.
  bElim_->setEnabled(!Agregar() && PermitirEliminar());
  CampoMostrar(mostrar);
}

// Focus goes to the rows when there are some, otherwise to the deposit button, the next useful
// step for a customer with nothing laid away.
void frmApartado::local_FocoPrimerCampo() {
  if (lvAA_->topLevelItemCount() > 0)
    lvAA_->setFocus();
  else
    bAbono_->setFocus();
}

void frmApartado::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

void frmApartado::bElim_Click() {
  // Asked again although the button is disabled without the right, since this method is public and
  // can be called directly.
  if (!PermitirEliminar()) {
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(10011), vb::Exclamation, Titulo());
    return;
  }
  QTreeWidgetItem* item = lvAA_->currentItem();
  if (!item) {
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(10016), vb::Exclamation, Titulo());
    return;
  }
  // The second button, No, is the default, so pressing Enter by habit removes nothing.
  if (ServicioMensajes::MsgBox(Core::CargarTextoRecurso(10013), vb::YesNo | vb::DefaultButton2 | vb::Exclamation,
                               Titulo()) != vb::Yes)
    return;
  clsDB* db = BaseDatos();
  if (!db) return;
  // Drops the leading underscore: "_125" gives 125.
  const qint32 id = item->data(0, Qt::UserRole).toString().mid(1).toInt();
  QString motivo;
  // The removal is the customer's own line or nothing; its message comes
  // after the transaction has ended.
  if (ApartadosCliente(*db).Quitar(id, cliente_, motivo) != ApartadosCliente::Resultado::Quitada) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, Titulo());
    return;
  }
  // Deleting the item also takes it out of the tree, so the rows need not be read again.
  delete item;
}

void frmApartado::bAbono_Click() {
  // The accounts' payment window asks the amount; it has no owner.
  QString cliente = cmbCodigo_->currentText().trimmed();
  // The box's text comes first and the loaded customer serves only when the box is blank; with
  // neither, no payment window opens.
  if (cliente.isEmpty()) cliente = cliente_;
  if (cliente.isEmpty()) return;
  Servicio<ServiciosCuentas>()->AdelantoCliente(cliente, Monto(), QStringLiteral("ABONO A CUENTA POR APARTADO"),
                                                nullptr);
}

void frmApartado::bCuentas_Click() {
  ArgumentosAbrirFicha a;
  a.Ficha = kFichaEstadoCuenta;
  // The statement is for the customer whose rows are loaded, whatever the box now says.
  a.Clave = cliente_;
  a.InfoAdic01 = QStringLiteral("CXCOBRAR");
  a.FPadre = this;
  AperturaFichas::AbrirFichaPorNumero(a);
}
