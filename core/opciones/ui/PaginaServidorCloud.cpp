/*
 * Edits the address and port of the cloud server and runs the actions that depend on it. Cargar
 * remembers the values it shows, and Guardar writes only those that differ from them. The
 * connection test saves the page, logs in and asks for the company's capabilities; the resulting
 * state decides which of the other buttons MostrarAccionesCloud shows. Homologation finishes by
 * closing the application, while the inventory download repeats the user check and the save before
 * it starts.
 */
#include "opciones/ui/PaginaServidorCloud.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "b2b/basB2B.h"
#include "clsZelVuzazir.h"
#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/ControlesOpciones.h"
#include "ServiciosAplicacion.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ui/FiltroCampos.h"

namespace {
// Error number Guardar throws when the port text is not an integer.
constexpr int kErrorTipos = 13;
const QString kCRLF2 = QStringLiteral("\r\n\r\n");
const QString kW1 = QStringLiteral(
    "La información actual de inventario será sustituida por aquella almacenada en el Servidor VelmoraCloud.");
const QString kW2 = QStringLiteral(
    "Use esta opción solo si esta base de datos es nueva y desea cargarle información que estaba en la base de "
    "datos anterior.");
// Shared by the homologation and inventory warnings, so a change of wording affects both.
const QString kW3 = QStringLiteral(
    "Si va a continuar, debe cerrar primero todas las ventanas de Velmora, Halvex y Quillon en todos los demas "
    "equipos de la red y suspender el uso hasta que termine el proceso.");
const QString kH1 =
    QStringLiteral("Se está a punto de iniciar la homologación de esta conexión con el Servicio VelmoraCloud.");
const QString kH2 = QStringLiteral(
    "Esto implica que comenzará un proceso de cambios intensivos en la Base de Datos que puede durar varios "
    "minutos.");
const QString kH3 =
    QStringLiteral("Antes de continuar es muy recomendable haber realizado un respaldo reciente de la base de datos.");
const QString kM1 = QStringLiteral("Para realizar esta acción debe iniciar el sistema como usuario \"DEF\"");

// Title and explanation form a single label split by a line break, with the explanation repeated
// as tooltip. Auto-default is turned off because in a dialog Enter could otherwise press one of
// these buttons and start its action.
QPushButton* botonDosLineas(QWidget* padre, const QString& nombre, const QString& titulo, const QString& texto) {
  auto* b = new QPushButton(titulo + QStringLiteral("\n") + texto, padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  b->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
  b->setToolTip(texto);
  return b;
}
}  // namespace

PaginaServidorCloud::PaginaServidorCloud(QWidget* parent) : PaginaOpciones(parent) {
  auto* raiz = new QVBoxLayout(this);
  txtServidorVWeb = new QLineEdit(this);
  txtServidorVWeb->setObjectName(QStringLiteral("txtServidorVWeb"));
  // The address carries its scheme: a bare host name is reached over https.
  txtServidorVWeb->setPlaceholderText(QStringLiteral("https://servidor.ejemplo.com"));
  // Shown until Cargar replaces it with the stored port.
  txtPuertoVWeb = new QLineEdit(QStringLiteral("80"), this);
  txtPuertoVWeb->setObjectName(QStringLiteral("txtPuertoVWeb"));
  auto* form = new QFormLayout;
  form->addRow(new QLabel(QStringLiteral("Dirección:"), this), txtServidorVWeb);
  form->addRow(new QLabel(QStringLiteral("Puerto:"), this), txtPuertoVWeb);
  raiz->addLayout(form);

  bProbarConexionVWEB = botonDosLineas(
      this, QStringLiteral("bProbarConexionVWEB"), QStringLiteral("Prueba de Conexión y Autorización"),
      QStringLiteral("Intentar conectarse al servidor VelmoraCloud arriba especificado. Si la conexión es exitosa "
                     "se verifica que la misma esté autorizada por el servidor."));
  bCloudHomologarCompania = botonDosLineas(
      this, QStringLiteral("bCloudHomologarCompania"), QStringLiteral("Homologar conexión con Servidor VelmoraCloud"),
      QStringLiteral("Preparar esta conexión autorizada para que a través de la misma se pueda intercambiar "
                     "información entre esta Compañía/Sucursal y el servicio VelmoraCloud"));
  bCloudMontarHistorico = botonDosLineas(
      this, QStringLiteral("bCloudMontarHistorico"), QStringLiteral("Preparar movimientos a subir al servidor"),
      QStringLiteral("Recopilar todos los movimientos (Compras, Ventas, Inventario) registrados desde principio de "
                     "año y empaquetarlos en un nuevo lote a transmitir al servidor durante la próxima conexión."));
  bCloudDescargarCorteInv = botonDosLineas(
      this, QStringLiteral("bCloudDescargarCorteInv"),
      QStringLiteral("Descargar corte de inventario almacenado en Servidor"),
      QStringLiteral("Utilice este botón si esta base de datos es nueva y por alguna razón perdió la base de datos "
                     "anterior. De tal manera que pueda seguir facturando con esta nueva base de datos."));
  for (QPushButton* b : {bProbarConexionVWEB, bCloudHomologarCompania, bCloudMontarHistorico, bCloudDescargarCorteInv})
    raiz->addWidget(b);
  raiz->addStretch(1);
  // Nothing has been tested yet, so this hides the three dependent actions. It must come after the
  // buttons are created, since it uses their pointers.
  MostrarAccionesCloud(eSinProbar);

  filtro_ = new FiltroCampos(this);
  filtro_->numero(txtPuertoVWeb, 1, 65535, false);
  filtro_->resaltarAlEntrar(txtPuertoVWeb);
  filtro_->resaltarAlEntrar(txtServidorVWeb);
  // Removes surrounding spaces, and sets the text only if that changes something, so the cursor is
  // not moved needlessly.
  filtro_->alValidar(txtServidorVWeb, [](QWidget* caja, bool&) {
    auto* t = static_cast<QLineEdit*>(caja);
    if (t->text() != t->text().trimmed()) t->setText(t->text().trimmed());
  });
  ControlesOpciones::EnterComoTab(txtServidorVWeb);
  ControlesOpciones::EnterComoTab(txtPuertoVWeb);

  // textEdited fires for typing but not for setText, so neither loading the page nor trimming the
  // address marks it as modified.
  connect(txtServidorVWeb, &QLineEdit::textEdited, this, &PaginaOpciones::modificado);
  connect(txtPuertoVWeb, &QLineEdit::textEdited, this, &PaginaOpciones::modificado);
  connect(bProbarConexionVWEB, &QPushButton::clicked, this, &PaginaServidorCloud::bProbarConexionVWEB_Click);
  connect(bCloudHomologarCompania, &QPushButton::clicked, this, &PaginaServidorCloud::bCloudHomologarCompania_Click);
  connect(bCloudMontarHistorico, &QPushButton::clicked, this, &PaginaServidorCloud::bCloudMontarHistorico_Click);
  connect(bCloudDescargarCorteInv, &QPushButton::clicked, this, &PaginaServidorCloud::bCloudDescargarCorteInv_Click);
}

PaginaServidorCloud::~PaginaServidorCloud() = default;

// Shows homologation only in eSinHomologar, and the history and inventory actions only in
// eHomologado. In the remaining states the three are hidden; the test button stays visible
// throughout.
void PaginaServidorCloud::MostrarAccionesCloud(int estado) {
  estado_ = estado;
  bCloudHomologarCompania->setVisible(estado == eSinHomologar);
  bCloudMontarHistorico->setVisible(estado == eHomologado);
  bCloudDescargarCorteInv->setVisible(estado == eHomologado);
}

QString PaginaServidorCloud::producto() const {
  return contexto_.zel ? contexto_.zel->NombreProducto() : QStringLiteral("Velmora");
}

void PaginaServidorCloud::Cargar(const ContextoOpciones& c) {
  contexto_ = c;
  // Cleared first so that an early return leaves the page inert: Validar and Guardar then return
  // true without touching the boxes or the database.
  cargada_ = false;
  // The server lives in the database; without one there is nothing to edit.
  if (!c.db || !c.zel) {
    setEnabled(false);
    return;
  }
  QString servidor;
  qint32 puerto = 0;
  basB2B::ObtenerServidorB2B(*c.db, *c.zel, servidor, puerto);
  // Shown as it is reached: a stored host name without a scheme goes over
  // https, and the field says so.
  servidor = servidor.trimmed();
  if (!servidor.isEmpty() && !servidor.contains(QStringLiteral("://"))) servidor.prepend(QStringLiteral("https://"));
  txtServidorVWeb->setText(servidor);
  txtPuertoVWeb->setText(QString::number(puerto));
  servidorConocido_ = servidor;
  puertoConocido_ = puerto;
  cargada_ = true;
}

bool PaginaServidorCloud::Validar(const ContextoOpciones&) {
  return !cargada_ || (filtro_->validar(txtServidorVWeb) && filtro_->validar(txtPuertoVWeb));
}

bool PaginaServidorCloud::Guardar(const ContextoOpciones& c) {
  if (!cargada_ || !c.db) return true;
  const QString servidor = txtServidorVWeb->text().trimmed();
  bool ok = false;
  // Conversion fails for empty text, letters or a number too large for an int. It is checked
  // before the first write, so a bad port also keeps a new address from being stored.
  const qint32 puerto = txtPuertoVWeb->text().trimmed().toInt(&ok);
  if (!ok) throw ErrorVB(kErrorTipos, c.tituloVentana, QStringLiteral("No coinciden los tipos"));
  if (servidor != servidorConocido_) {
    if (!basB2B::EstablecerServidorB2B(*c.db, servidor)) return false;
    // Each remembered value is updated right after its own write. If the address is stored and the
    // port then fails, a second save writes only the port.
    servidorConocido_ = servidor;
  }
  if (puerto != puertoConocido_) {
    if (!basB2B::EstablecerPuertoB2B(*c.db, puerto)) return false;
    puertoConocido_ = puerto;
  }
  return true;
}

// Tells the user why the action is refused, so callers only need to stop on false.
bool PaginaServidorCloud::esUsuarioDEF() {
  if (Servicio<ServiciosAplicacion>()->EsUsuarioDEF(false)) return true;
  ServicioMensajes::MsgBox(kM1, vb::OKOnly | vb::Exclamation, producto());
  return false;
}

void PaginaServidorCloud::bProbarConexionVWEB_Click() {
  // The state starts at the lowest level and rises only as steps succeed. A refused or failed test
  // therefore also hides actions that an earlier test had revealed.
  int estado = eSinProbar;
  // The order matters: user check, save, then confirmation. The boxes' contents are not passed to
  // the service, so they are saved before the login. Answering "No" leaves that save in place.
  if (esUsuarioDEF() && contexto_.guardarPagina && contexto_.guardarPagina(0) &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea realizar la prueba de conexión?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, producto()) == vb::Yes) {
    // The shared pointer is held for the whole block so that the service outlives the reference
    // taken from it.
    const std::shared_ptr<ServiciosNube> nubeVivo = Servicio<ServiciosNube>();
    ServiciosNube& nube = *nubeVivo;
    if (nube.ProbarInicioDeSesion(window())) {
      const std::shared_ptr<ServiciosSeguridad> ciaVivo = Servicio<ServiciosSeguridad>();
      const ServiciosSeguridad& cia = *ciaVivo;
      bool organizacion = false;
      bool homologado = false;
      if (nube.RefrescarCapacidades(cia.CodigoCompania(), cia.SedeCompania(), organizacion, homologado)) {
        // Reached only when login and refresh both succeeded. With an organization but no
        // homologation the state becomes eSinHomologar, which offers just the homologation button;
        // without an organization, homologado is not considered.
        estado = eSesionSinOrganizacion;
        if (organizacion) estado = homologado ? eHomologado : eSinHomologar;
      }
    }
  }
  MostrarAccionesCloud(estado);
}

void PaginaServidorCloud::bCloudHomologarCompania_Click() {
  const QString texto = kH1 + kCRLF2 + kH2 + kCRLF2 + kW3 + kCRLF2 + kH3;
  // The second button is the default, so pressing Enter on the warning cancels instead of starting
  // the changes.
  if (ServicioMensajes::MsgBox(texto, vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                               QStringLiteral("ADVERTENCIA")) != vb::OK)
    return;
  Servicio<ServiciosNube>()->ProcesarVCloudHomologar(nullptr);
  // Shown before terminating, because the message box waits for the user and nothing can be
  // displayed once the application has ended.
  ServicioMensajes::MsgBox(QStringLiteral("Favor reinicie Velmora para continuar"), vb::OKOnly | vb::Information,
                           QStringLiteral("Se cerrará Velmora"));
  Servicio<ServiciosAplicacion>()->LiberarAplicacionYTerminar();
}

void PaginaServidorCloud::bCloudMontarHistorico_Click() { Servicio<ServiciosNube>()->ProcesarVCloudMontarHistorico(nullptr); }

void PaginaServidorCloud::bCloudDescargarCorteInv_Click() {
  if (ServicioMensajes::MsgBox(kW1 + kCRLF2 + kW2 + kCRLF2 + kW3, vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                               QStringLiteral("ADVERTENCIA")) != vb::OK)
    return;
  if (!esUsuarioDEF()) return;
  // A save that fails, or a context without a save function, stops the download before the final
  // question.
  if (!contexto_.guardarPagina || !contexto_.guardarPagina(0)) return;
  if (ServicioMensajes::MsgBox(QStringLiteral("Seguro desea conectar al servidor ") + producto() +
                                   QStringLiteral("Cloud para descargar el último corte de inventario?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, producto()) != vb::Yes)
    return;
  // No result is taken from the call, which is why the closing message is worded conditionally and
  // sends the user to check the generated movement.
  Servicio<ServiciosNube>()->DescargarCorteInventario(window());
  ServicioMensajes::MsgBox(QStringLiteral("Si la operación no arrojó errores favor abra la ventana \"Entrada de "
                                          "Artículos\" para revisar e imprimir el movimiento generado"),
                           vb::OKOnly | vb::Information, QStringLiteral("Operación finalizada"));
}
