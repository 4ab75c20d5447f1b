/*
 * Adds the web shop role to the base options page as a group of three boxes and a notice. Cargar
 * reads the stored role into leido_, fills the boxes and decides whether they may be changed;
 * Guardar compares the boxes with leido_ and writes only a difference, after a fresh permission
 * check. rolCargado_ links the two: without a successful Cargar, Guardar leaves the stored role
 * alone. Instalar registers a factory under kNumero that builds this page.
 */
#include "servidorweb/ui/PaginaServidorCloudVWEB.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/RegistroPaginasOpciones.h"

PaginaServidorCloudVWEB::PaginaServidorCloudVWEB(QWidget* parent) : PaginaServidorCloud(parent) {
  grpServidorWeb_ = new QGroupBox(QStringLiteral("Servidor de la tienda web VelmoraWeb"), this);
  grpServidorWeb_->setObjectName(QStringLiteral("grpServidorWeb"));
  auto* v = new QVBoxLayout(grpServidorWeb_);
  chkServidorVWEB_ = new QCheckBox(QStringLiteral("Esta base de datos es la del servidor de la tienda web"),
                                   grpServidorWeb_);
  chkServidorVWEB_->setObjectName(QStringLiteral("chkServidorVWEB"));
  chkDistribucion_ = new QCheckBox(QStringLiteral("El servidor distribuye las entradas de artículos a los puntos"),
                                   grpServidorWeb_);
  chkDistribucion_->setObjectName(QStringLiteral("chkDistribucionEntradas"));
  chkPedidos_ = new QCheckBox(QStringLiteral("Procesar los pedidos de la tienda virtual en esta base de datos"),
                              grpServidorWeb_);
  chkPedidos_->setObjectName(QStringLiteral("chkPedidosTienda"));
  lblRol_ = new QLabel(grpServidorWeb_);
  lblRol_->setObjectName(QStringLiteral("lblRolServidorWeb"));
  lblRol_->setWordWrap(true);
  for (QWidget* w : std::initializer_list<QWidget*>{chkServidorVWEB_, chkDistribucion_, chkPedidos_, lblRol_})
    v->addWidget(w);
  // Above the stretch that closes the page.
  if (auto* raiz = qobject_cast<QVBoxLayout*>(layout())) raiz->insertWidget(raiz->count() - 1, grpServidorWeb_);
  // A change in any of the three boxes first refreshes what depends on the server box, then
  // reports the page as modified.
  for (QCheckBox* c : {chkServidorVWEB_, chkDistribucion_, chkPedidos_})
    connect(c, &QCheckBox::toggled, this, [this] {
      actualizarDependientes();
      emit modificado();
    });
  // Disabled from the start; Cargar enables the group once it has read a role.
  grpServidorWeb_->setEnabled(false);
}

void PaginaServidorCloudVWEB::Instalar() {
  // The window's own pages first, so that this one is not replaced by them.
  RegistrarPaginasOpciones();
  FabricaPaginasOpciones::registrar(kNumero,
                                    [](QWidget* parent) -> PaginaOpciones* { return new PaginaServidorCloudVWEB(parent); });
}

// Distribution counts only together with the server box: server off with distribution still ticked
// gives distribuyeEntradas false. Order processing is independent of both.
RolServidorWeb::Rol PaginaServidorCloudVWEB::rolMarcado() const {
  RolServidorWeb::Rol r;
  r.servidor = chkServidorVWEB_->isChecked();
  r.distribuyeEntradas = r.servidor && chkDistribucion_->isChecked();
  r.procesaPedidos = chkPedidos_->isChecked();
  return r;
}

void PaginaServidorCloudVWEB::actualizarDependientes() {
  chkDistribucion_->setEnabled(puedeCambiar_ && chkServidorVWEB_->isChecked());
}

void PaginaServidorCloudVWEB::Cargar(const ContextoOpciones& c) {
  PaginaServidorCloud::Cargar(c);
  // Cleared first and set again on the last line, so an early return leaves Guardar with no role
  // to write.
  rolCargado_ = false;
  if (!c.db) return;
  if (!RolServidorWeb::Leer(*c.db, leido_)) {
    lblRol_->setText(QStringLiteral("No se pudo leer el rol de servidor de la tienda web de esta base de datos."));
    return;
  }
  puedeCambiar_ = c.permitirEdicion &&
                  RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(RolServidorWeb::kPermiso, QString(),
                                                                                     QString(), false, false);
  // Setting the boxes would fire toggled and mark the page as modified just by loading it. The
  // blocked signals also skip actualizarDependientes, hence the direct call below.
  const QSignalBlocker b1(chkServidorVWEB_), b2(chkDistribucion_), b3(chkPedidos_);
  chkServidorVWEB_->setChecked(leido_.servidor);
  chkDistribucion_->setChecked(leido_.distribuyeEntradas);
  chkPedidos_->setChecked(leido_.procesaPedidos);
  grpServidorWeb_->setEnabled(true);
  chkServidorVWEB_->setEnabled(puedeCambiar_);
  chkPedidos_->setEnabled(puedeCambiar_);
  actualizarDependientes();
  lblRol_->setText(puedeCambiar_ ? QStringLiteral("Los cambios se aplican al reiniciar Velmora.")
                                 : QStringLiteral("Solo un usuario con permiso para configurar las conexiones de los "
                                                  "puntos VelmoraWeb puede cambiar este rol."));
  rolCargado_ = true;
}

bool PaginaServidorCloudVWEB::Guardar(const ContextoOpciones& c) {
  // The base page saves first, and its failure ends the method before the role is touched.
  if (!PaginaServidorCloud::Guardar(c)) return false;
  if (!rolCargado_ || !c.db) return true;
  const RolServidorWeb::Rol r = rolMarcado();
  // An unchanged role ends here, with no permission check and no notice.
  if (r == leido_) return true;
  // Checked again at the moment of the change: the page may have been
  // loaded under another user's rights.
  if (!RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(RolServidorWeb::kPermiso, QString(), QString(),
                                                                          true, true))
    return false;
  QString motivo;
  if (!RolServidorWeb::Guardar(*c.db, r, motivo)) {
    ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Exclamation, c.tituloVentana);
    return false;
  }
  // The saved role becomes the new reference, so saving again without a change writes nothing and
  // repeats no message.
  leido_ = r;
  ServicioMensajes::MsgBox(QStringLiteral("El rol de servidor de la tienda web se aplicará la próxima vez que se "
                                          "inicie Velmora."),
                           vb::OKOnly | vb::Information, c.tituloVentana);
  return true;
}
