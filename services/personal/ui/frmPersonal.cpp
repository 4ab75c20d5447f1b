#include "personal/ui/frmPersonal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "LectorHuellas.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "companias/ImpuestosPais.h"
#include "companias/TextosPais.h"
#include "diseno/ui/MemoriaVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "personal/AlmacenPersonal.h"
#include "personal/AmbientesPersonal.h"
#include "personal/CuentaVendedor.h"
#include "seguridad/BioHuellas.h"
#include "seguridad/Seguridad.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

const QString frmPersonal::kModuloHuellas = QStringLiteral("PERSONAL");

namespace {

constexpr int kErrorAgregar = 15002;
constexpr int kErrorActualizar = 15003;
constexpr int kDebeIngresar = 10007;

QString cadena(int numero, const char* porDefecto) {
  const QString t = numero > 0 ? TextosFichas::texto(numero) : QString();
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmPersonal::kFicha;
  d.Permiso = frmPersonal::kPermiso;
  d.Tabla = QStringLiteral("Personal");
  d.CampoClave = QStringLiteral("idPersonal");
  d.LongitudCodigo = AlmacenPersonal::kLongitudCodigo;
  return d;
}

void limitar(QLineEdit* caja, int longitud) {
  if (longitud > 0) caja->setMaxLength(longitud);
}

QComboBox* lista(const char* nombre, int ayuda, const char* porDefecto, bool editable) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(nombre));
  c->setEditable(editable);
  if (ayuda > 0) {
    c->setProperty(TeclasFicha::kPropiedadTag, ayuda);
    c->setStatusTip(cadena(ayuda, porDefecto));
  }
  return c;
}

}  // namespace

frmPersonal::frmPersonal(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmPersonal"));
  setWindowTitle(cadena(kPermiso, "Personal de Ventas y Servicios"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = caja("txtDescripcion", 35105, "Nombre:", true);
  cedula_ = caja("txtCedula", 0, "", true);
  telefonos_ = caja("txtTelefonos", 35027, "Número(s) de teléfono", true);
  email_ = caja("txtEmail", 35592, "Dirección e-mail", false);
  filtro().email(email_);
  cargo_ = caja("txtCargo", 0, "", false);
  filtro().alValidar(cargo_, [this](QWidget*, bool&) { cargo_->setText(cargo_->text().trimmed()); });
  estadoVenta_ = lista("cmbEstadoVenta", 35585, "Estado actual vendedor:", false);
  comisionVenta_ = lista("cmbComisionVenta", 35586, "Comisión asignada vendedor:", true);
  estadoServicio_ = lista("cmbEstadoServicio", 35587, "Estado actual servidor:", false);
  ruta_ = lista("cmbRuta", 0, "", true);
  numero_ = new QLineEdit;
  numero_->setObjectName(QStringLiteral("txtNumeroAsignado"));
  numero_->setMaxLength(AlmacenPersonal::kLongitudNumero);
  filtro().resaltarAlEntrar(numero_);
  filtro().numero(numero_, QVariant(), QVariant(), true);
  cuenta_ = new QCheckBox(QStringLiteral("Asignar cuenta de acceso al sistema"));
  cuenta_->setObjectName(QStringLiteral("chkCuentaUsuario"));
  ambientes_ = new QListWidget;
  ambientes_->setObjectName(QStringLiteral("liAmbientes"));
  ambientes_->setMinimumHeight(70);
  ambientes_->setMaximumHeight(120);

  forma->addRow(cadena(35105, "Nombre:"), descripcion_);
  // The person's id as the company's country calls it; Venezuela's from the
  // string table as always.
  forma->addRow(ImpuestosPais::PalabrasVenezolanas(QString())
                    ? cadena(37153, "Cédula Identidad:")
                    : TextosPais::TituloIdentidadPersona() + QLatin1Char(':'),
                cedula_);
  forma->addRow(cadena(35026, "Teléfonos:"), telefonos_);
  forma->addRow(cadena(35427, "e-mail:"), email_);
  forma->addRow(QStringLiteral("Cargo:"), cargo_);
  forma->addRow(cadena(35585, "Estado actual vendedor:"), estadoVenta_);
  forma->addRow(cadena(35586, "Comisión asignada vendedor:"), comisionVenta_);
  forma->addRow(cadena(35587, "Estado actual servidor:"), estadoServicio_);
  forma->addRow(QStringLiteral("Ruta  de Venta Asignada:"), ruta_);
  forma->addRow(QStringLiteral("Número asignado:"), numero_);
  forma->addRow(QString(), cuenta_);
  raiz->addLayout(forma);
  auto* restringir = new QLabel(QStringLiteral("Restringir el acceso solo a estos ambientes: "));
  restringir->setObjectName(QStringLiteral("lblAmbientes"));
  raiz->addWidget(restringir);
  raiz->addWidget(ambientes_);
  auto* todos =
      new QLabel(QStringLiteral("Si no hay ningún ambiente marcado entonces tendrá acceso a todos los ambientes."));
  todos->setObjectName(QStringLiteral("lblAmbientesTodos"));
  todos->setWordWrap(true);
  raiz->addWidget(todos);

  huellas_ = new QPushButton(cadena(139, "&Huellas"), this);
  huellas_->setObjectName(QStringLiteral("bHuellas"));
  huellas_->setAutoDefault(false);
  huellas_->setProperty(TeclasFicha::kPropiedadTag, 139);
  botonera()->insertWidget(0, huellas_);
  connect(huellas_, &QPushButton::clicked, this, [this] { bHuellas_Click(); });

  if (PermisoOK()) LlenarCombosEstado();
  resize(620, 560);
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

QLineEdit* frmPersonal::caja(const char* nombre, int ayuda, const char* porDefecto, bool mayusculas) {
  auto* c = new QLineEdit;
  c->setObjectName(QString::fromLatin1(nombre));
  if (ayuda > 0) {
    c->setProperty(TeclasFicha::kPropiedadTag, ayuda);
    c->setStatusTip(cadena(ayuda, porDefecto));
  }
  filtro().resaltarAlEntrar(c);
  if (mayusculas) filtro().alValidar(c, [c](QWidget*, bool&) { c->setText(c->text().trimmed().toUpper()); });
  return c;
}

void frmPersonal::LlenarCombosEstado() {
  const QStringList estados{QStringLiteral("N/A"), cadena(35589, "Activo"), cadena(35590, "Inactivo"),
                            cadena(35591, "Suspendido")};
  for (QComboBox* c : {estadoVenta_, estadoServicio_}) {
    c->clear();
    c->addItems(estados);
    c->setCurrentIndex(0);
  }
}

bool frmPersonal::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenPersonal almacen(*db);
  QStringList tablas, rutas, codigos;
  comisionVenta_->clear();
  if (!almacen.TablasComision(tablas)) return false;
  comisionVenta_->addItems(tablas);
  if (!tablas.isEmpty()) comisionVenta_->setCurrentIndex(0);
  ruta_->clear();
  if (!almacen.Rutas(rutas)) return false;
  ruta_->addItems(rutas);
  ruta_->setCurrentText(AlmacenPersonal::kPredeterminado);
  if (!almacen.Codigos(codigos)) return false;
  MostrarCodigos(codigos);
  return true;
}

bool frmPersonal::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  AlmacenPersonal almacen(*db);
  DatosPersonal p;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, p);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  direccion_ = p.Direccion;
  comisionServicio_ = p.TablaComisionServicio;
  if (a.LlenarCampos) {
    limitar(descripcion_, almacen.Longitud(QStringLiteral("Nombre")));
    limitar(telefonos_, almacen.Longitud(QStringLiteral("Telefonos")));
    limitar(email_, almacen.Longitud(QStringLiteral("email")));
    limitar(cedula_, almacen.Longitud(QStringLiteral("Cedula")));
    limitar(cargo_, almacen.Longitud(QStringLiteral("Cargo")));
    descripcion_->setText(p.Nombre);
    telefonos_->setText(p.Telefonos);
    email_->setText(p.email);
    cedula_->setText(p.Cedula);
    cargo_->setText(p.Cargo);
    if (a.vAgregar) {
      ruta_->setCurrentText(AlmacenPersonal::kPredeterminado);
      estadoVenta_->setCurrentIndex(0);
      estadoServicio_->setCurrentIndex(0);
      if (comisionVenta_->count() > 0)
        comisionVenta_->setCurrentIndex(0);
      else
        comisionVenta_->setCurrentText(QString());
      cuenta_->setChecked(false);
      codigoHuella_.clear();
      numero_->clear();
    } else {
      ruta_->setCurrentText(p.RutaAsignada);
      numero_->setText(p.Numero ? QString::number(*p.Numero) : QString());
      codigoHuella_ = p.CodigoHuella;
      estadoServicio_->setCurrentIndex(p.EstadoServicio);
      estadoVenta_->setCurrentIndex(p.EstadoVenta);
      if (p.TablaComisionVenta.isEmpty()) {
        comisionVenta_->setCurrentIndex(-1);
        comisionVenta_->setCurrentText(QString());
      } else {
        SeleccionTextoCombo::Seleccionar(comisionVenta_, p.TablaComisionVenta, true, true);
      }
      bool tiene = false;
      almacen.TieneCuentaAsignada(p.idPersonal, tiene);
      cuenta_->setChecked(tiene);
    }
  }
  Agregar(a.vAgregar);
  CompletarDesdeUsuario();
  local_MostrarCampos(true);
  CargarAmbientes(a.vAgregar ? AlmacenPersonal::NormalizarCodigo(a.id) : p.idPersonal);
  return true;
}

// A new code that is already a user's id starts with the user's name, as
// an active seller.
void frmPersonal::CompletarDesdeUsuario() {
  if (!Agregar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  QString descripcion;
  if (!AlmacenPersonal(*db).DescripcionUsuario(CodigoActual(), descripcion) || descripcion.isEmpty()) return;
  const int largo = descripcion_->maxLength();
  descripcion_->setText(largo > 0 ? descripcion.left(largo) : descripcion);
  estadoVenta_->setCurrentIndex(1);
}

void frmPersonal::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  for (QLineEdit* c : {descripcion_, cedula_, telefonos_, email_, cargo_, numero_})
    if (c) c->setReadOnly(!editar);
  for (QComboBox* c : {estadoVenta_, estadoServicio_, comisionVenta_, ruta_})
    if (c) c->setEnabled(editar);
  if (cuenta_) cuenta_->setEnabled(editar);
  if (huellas_) {
    huellas_->setVisible(mostrar);
    huellas_->setEnabled(editar);
  }
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmPersonal::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

bool frmPersonal::ValidarCampos() {
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    QString etiqueta = cadena(35016, "Descripción:");
    etiqueta.remove(QLatin1Char(':'));
    BalonesEdicion::XP_MessageBoxBalon(descripcion_, cadena(kDebeIngresar, "Debe ingresar un valor en el campo ") +
                                                         etiqueta,
                                       windowTitle(), 48);
    return false;
  }
  if (ruta_->currentText().trimmed().isEmpty()) {
    ruta_->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(QStringLiteral("Se requiere establecer una ruta para este vendedor. Si no tiene ruta "
                                            "asignada coloque DEF"),
                             vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  ruta_->setCurrentText(AlmacenPersonal::NormalizarCodigo(ruta_->currentText()));
  return true;
}

bool frmPersonal::Local_GuardarRegistro() {
  std::optional<qint32> numero;
  // The box takes only digits and a minus sign from the keyboard; pasted
  // text reaches it all the same.
  if (!AlmacenPersonal::LeerNumero(numero_->text(), numero)) {
    numero_->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(QStringLiteral("El número asignado debe ser un número entero (o quedar vacío)."),
                             vb::Exclamation, windowTitle());
    return false;
  }
  if (!ValidarCampos()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosPersonal p;
  p.idPersonal = CodigoActual();
  p.Nombre = descripcion_->text();
  p.Direccion = direccion_;
  p.TablaComisionServicio = comisionServicio_;
  p.Telefonos = telefonos_->text();
  p.Cargo = cargo_->text();
  p.email = email_->text();
  p.Cedula = cedula_->text();
  p.Numero = numero;
  p.EstadoVenta = qMax(0, estadoVenta_->currentIndex());
  p.EstadoServicio = qMax(0, estadoServicio_->currentIndex());
  p.TablaComisionVenta = comisionVenta_->currentText();
  p.RutaAsignada = ruta_->currentText();
  p.CodigoHuella = codigoHuella_;
  AlmacenPersonal almacen(*db);
  const bool nuevo = Agregar();
  const qint64 mostrados = db->ErroresMostrados();
  if (!almacen.Guardar(p, nuevo)) {
    if (db->ErroresMostrados() == mostrados)
      ServicioMensajes::MsgBox(cadena(nuevo ? kErrorAgregar : kErrorActualizar,
                                      nuevo ? "Error al intentar agregar un nuevo registro"
                                            : "Error al intentar actualizar esta ficha o registro"),
                               vb::Exclamation, windowTitle());
    return false;
  }
  const DatosPersonal guardado = AlmacenPersonal::Normalizado(p);
  GuardarAmbientes(guardado.idPersonal);
  if (cuenta_->isChecked())
    AsignarCuentaUsuario(guardado.idPersonal, guardado.Nombre);
  else
    QuitarAccesoCuentaUsuario(guardado.idPersonal);
  if (nuevo) RegistroAgregado(guardado.idPersonal);
  return true;
}

bool frmPersonal::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenPersonal almacen(*db);
  const QString codigo = AlmacenPersonal::NormalizarCodigo(CodigoActual());
  switch (almacen.Eliminar(codigo)) {
    case AlmacenPersonal::Eliminacion::Eliminado:
      return true;
    case AlmacenPersonal::Eliminacion::Predeterminado:
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\n') +
                                   TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                               vb::Exclamation, windowTitle());
      return false;
    case AlmacenPersonal::Eliminacion::NoExiste:
    case AlmacenPersonal::Eliminacion::Fallido:
      break;
  }
  // Asked after the delete: nothing is open while the user answers.
  if (ServicioMensajes::MsgBox(QStringLiteral("No se pudo eliminar físicamente el código deseado. ¿Desea ocultarlo "
                                              "en la base de datos?"),
                               vb::OKCancel | vb::Question, QStringLiteral("Ocultar Item")) != vb::OK)
    return false;
  clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  if (!almacen.Ocultar(codigo, Servicio<ServiciosSeguridad>()->VendedorAsignado(),
                       estacion ? estacion->idWS() : QString()))
    return false;
  ServicioMensajes::MsgBox(QStringLiteral("Personal ") + codigo + QStringLiteral(" ocultado con éxito"),
                           vb::Information, QString());
  CamposFormulario::ponerTexto(cmbCodigo(), QString());
  local_MostrarCampos(false);
  LlenarCodigo();
  cmbCodigo()->setFocus(Qt::OtherFocusReason);
  return false;
}

void frmPersonal::bHuellas_Click() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  local_FocoPrimerCampo();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  std::unique_ptr<LectorHuellas> lector;
  if (!BioHuellas::CrearLectorHuellas(*db, lector) || !lector) return;
  QString codigo = codigoHuella_;
  if (!lector->Enrolar(kModuloHuellas, codigo)) return;
  codigoHuella_ = codigo;
  if (!Local_GuardarRegistro()) return;
  Agregar(false);
  local_MostrarCampos(true);
  ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
}

void frmPersonal::CargarAmbientes(const QString& codigo) {
  ambientes_->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  QList<AmbientePersonal> lista;
  AmbientesPersonal(*db).Leer(codigo, lista);
  for (const AmbientePersonal& a : lista) {
    auto* item = new QListWidgetItem(a.Descripcion, ambientes_);
    item->setData(Qt::UserRole, a.idAmbiente);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(a.Marcado ? Qt::Checked : Qt::Unchecked);
  }
}

void frmPersonal::GuardarAmbientes(const QString& codigo) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  QStringList marcados;
  for (int i = 0; i < ambientes_->count(); ++i)
    if (ambientes_->item(i)->checkState() == Qt::Checked)
      marcados << ambientes_->item(i)->data(Qt::UserRole).toString();
  const qint64 mostrados = db->ErroresMostrados();
  if (!AmbientesPersonal(*db).Guardar(codigo, marcados) && db->ErroresMostrados() == mostrados)
    ServicioMensajes::MsgBox(QStringLiteral("No se pudieron guardar los ambientes de este personal; quedan los que "
                                            "tenía."),
                             vb::Exclamation, windowTitle());
}

void frmPersonal::AsignarCuentaUsuario(const QString& codigo, const QString& nombre) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const CuentaVendedor::Resultado r = CuentaVendedor(*db).Asignar(codigo, nombre);
  const QString producto = Seguridad::NombreProducto();
  if (r == CuentaVendedor::Resultado::Creada) {
    ServicioMensajes::MsgBox(QStringLiteral("Se ha definido una cuenta de usuario para este vendedor: \r\n\r\n"
                                            "Usuario: ") +
                                 codigo +
                                 QStringLiteral("\r\n\r\nFavor establezca su contraseña y/o PIN en la siguiente "
                                                "ventana"),
                             vb::Information, producto);
    Servicio<ServiciosSeguridad>()->EditarCredencialesUsuario(this, codigo, false, true, true);
  } else if (r == CuentaVendedor::Resultado::Enlazada) {
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea cambiar las contraseñas de este vendedor?"),
                                 vb::YesNo | vb::Question | vb::DefaultButton2, producto) == vb::Yes)
      Servicio<ServiciosSeguridad>()->EditarCredencialesUsuario(this, codigo, true, true, true);
  }
}

void frmPersonal::QuitarAccesoCuentaUsuario(const QString& codigo) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (db) CuentaVendedor(*db).QuitarAcceso(codigo);
}
