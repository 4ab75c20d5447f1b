/*
 * Edits a department on six tabs and carries it to and from DatosDepartamento. Loading runs
 * through Local_LlenarForm, which reads the record, fills the lists with llenarListas and then
 * sets the boxes in mostrarDatos. Saving goes the other way: leerDatos builds the record,
 * ValidacionDepartamento corrects or refuses it, and the questions to the user come before the
 * store's Guardar. Many boxes live in arrays whose indexes carry the meaning, so construir,
 * mostrarDatos, leerDatos and aplicarReglas must agree on them. The text in pie_ has no box and
 * travels beside them.
 */
#include "departamentos/ui/frmDepartamentos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QRegularExpression>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "departamentos/AlmacenDepartamentos.h"
#include "departamentos/ConversionServicio.h"
#include "departamentos/ValidacionDepartamento.h"
#include "departamentos/ui/CamposCodigoDescripcion.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "IImpuesto.h"
#include "ServiciosCompania.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosFichas.h"
#include "companias/ImpuestosPais.h"
#include "companias/TextosPais.h"

namespace {

// Built for the base constructor, hence a free function: no member of the card exists yet when it
// runs. The code length is set to 12.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmDepartamentos::kFicha;
  d.Permiso = frmDepartamentos::kPermiso;
  d.Tabla = QStringLiteral("Departamentos");
  d.CampoClave = QStringLiteral("idDepartamento");
  d.LongitudCodigo = 12;
  return d;
}

QString cadena(int numero, const char* porDefecto) { return CamposCodigoDescripcion::Cadena(numero, porDefecto); }

const char* const kNumeroInvalido = "Debe introducir un número válido, sin dejar la casilla en blanco.";

// Falls back to IVA when there is no application object or no tax object, so the label of the tax
// tab can still be built.
QString siglasImpuesto() {
  if (Aplicacion* app = AplicacionActual::get())
    if (IImpuesto* i = app->clsImpuesto()) return i->SiglasPredeterminadas();
  return QStringLiteral("IVA");
}

// What the company's country calls a rate, in the middle of a sentence:
// Venezuela's "alícuota", "tasa" or "tarifa" elsewhere.
QString palabraTasa(const QString& pais) {
  if (ImpuestosPais::PalabrasVenezolanas(pais)) return QStringLiteral("alícuota");
  return ImpuestosPais::PalabraTasa(pais).toLower();
}

// A class the company has no rate for is not offered: its items would have
// no price at the till. It keeps its place (the index is the class), and a
// department stored in it still shows it.
void ofrecerClases(QComboBox* lista, qint32 guardada) {
  // Entries are switched off one by one through the item model, which a QComboBox carries by
  // default. With another model, or no database, the classes stay as they were.
  auto* modelo = qobject_cast<QStandardItemModel*>(lista->model());
  clsDB* db = Core::BaseDatosAplicacion();
  if (!modelo || !db) return;
  for (int c = 0; c < modelo->rowCount(); ++c)
    if (QStandardItem* item = modelo->item(c))
      item->setEnabled(c == guardada || Servicio<ServiciosAlicuotas>()->AlicuotaClase(c, *db).has_value());
}

// Refills a list and leaves its first entry selected, or index -1 when it is empty. The stored
// entry is chosen afterwards.
void llenar(QComboBox* c, const QStringList& elementos) {
  c->clear();
  c->addItems(elementos);
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

void marcar(QCheckBox* c, bool v) { c->setChecked(v); }

}  // namespace

frmDepartamentos::frmDepartamentos(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmDepartamentos"));
  setWindowTitle(cadena(kPermiso, "Departamentos"));
  // The boxes must exist before local_MostrarCampos below, which stops early while tabs_ is null.
  construir();
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

// Builds the widgets first, then the box rules and last the signal connections. That order
// matters: aplicarReglas and cmbModoServicio_Click touch widgets from several tabs, so no signal
// may reach them before all of those exist.
void frmDepartamentos::construir() {
  // All twenty check boxes are made here, and each gets its text on the tab that shows it. The
  // index is what tells them apart: 3 is the service switch, 12 the liquor switch, 18 the stock in
  // lots.
  for (int i = 0; i < 20; ++i) {
    auto* c = new QCheckBox;
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    chk_ << c;
  }
  auto caja = [](const QString& nombre) {
    auto* t = new QLineEdit;
    t->setObjectName(nombre);
    return t;
  };
  auto combo = [](const QString& nombre, const QStringList& elementos = {}) {
    auto* c = new QComboBox;
    c->setObjectName(nombre);
    c->addItems(elementos);
    return c;
  };
  // The fourth of these is not a number of days: dias_[3] holds the maximum quantity in a sale
  // line.
  for (int i = 0; i < 4; ++i) dias_ << caja(QStringLiteral("txtDias%1").arg(i));
  // monto_[0] is the service amount, monto_[1] the TDC deduction and monto_[2] the percentage for
  // outside expenses.
  for (int i = 0; i < 3; ++i) monto_ << caja(QStringLiteral("txtMonto%1").arg(i));
  // plantilla_[0] is the service template and plantilla_[1] the serial one; both later get the
  // same list of entries.
  for (int i = 0; i < 2; ++i) plantilla_ << combo(QStringLiteral("cmbPlantillaServicio%1").arg(i));
  for (int i = 0; i < 2; ++i) servidor_ << combo(QStringLiteral("cmbServicioServidor%1").arg(i));

  auto* raiz = new QVBoxLayout(marcoCampos());
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* arriba = new QFormLayout;
  descripcion_ = caja(QStringLiteral("txtDescripcion"));
  descripcion_->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  clase_ = combo(QStringLiteral("cmbClase"));
  abrirClase_ = new QToolButton;
  abrirClase_->setObjectName(QStringLiteral("bAbrirClase"));
  abrirClase_->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
  auto* filaClase = new QHBoxLayout;
  filaClase->addWidget(clase_, 1);
  filaClase->addWidget(abrirClase_);
  arriba->addRow(QStringLiteral("Descripción:"), descripcion_);
  arriba->addRow(QStringLiteral("Pertenece a la clase:"), filaClase);
  raiz->addLayout(arriba);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("TabServicio"));
  raiz->addWidget(tabs_, 1);

  // Serialización
  {
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    requiereSerial_ = new QCheckBox(QStringLiteral("Los artículos de este departamento requieren seriales."));
    requiereSerial_->setObjectName(QStringLiteral("chkRequiereSerial"));
    pbSeriales_ = new QWidget;
    pbSeriales_->setObjectName(QStringLiteral("pbDatosSeriales"));
    auto* f = new QFormLayout(pbSeriales_);
    // The index is the number of alternate serials, 0 or 1, as leerDatos takes it.
    alternos_ = combo(QStringLiteral("cmbSerialesAlternos"),
                      {QStringLiteral("Ninguno (serial único)."), QStringLiteral("Serial principal y 1 serial alterno.")});
    rotulo_ = caja(QStringLiteral("txtRotuloSerial"));
    // The order of these texts is part of the stored data: the index itself goes into
    // RequerirReglasSeriales, so a new rule may only be added at the end, and the limit of 7 in
    // mostrarDatos must grow with it.
    reglas_ = combo(QStringLiteral("cmbFlag1"),
                    {QStringLiteral("Sin reglas específicas"), QStringLiteral("Teléfonos celulares CDMA"),
                     QStringLiteral("Teléfonos celulares GSM (Normal)"), QStringLiteral("Tarjetas Prepago Celulares"),
                     QStringLiteral("SIM Card Digitel"), QStringLiteral("SIM Card Movilnet"),
                     QStringLiteral("Teléfonos Celulares GSM (Imitaciones asiáticas)"),
                     QStringLiteral("SIM Card Movistar")});
    chk_[11]->setText(QStringLiteral("Usar plantilla personalizada de seriales:"));
    f->addRow(QStringLiteral("Total seriales alternos:"), alternos_);
    f->addRow(QStringLiteral("Rótulo Serial:"), rotulo_);
    f->addRow(QStringLiteral("Reglas Seriales:"), reglas_);
    f->addRow(chk_[11], plantilla_[1]);
    l->addWidget(requiereSerial_);
    l->addWidget(pbSeriales_);
    l->addStretch(1);
    tabs_->addTab(p, QStringLiteral("Serialización"));
  }
  // Ventas
  {
    auto* p = new QWidget;
    auto* l = new QFormLayout(p);
    chk_[0]->setText(QStringLiteral("Solicitar categoría de renglón"));
    chk_[1]->setText(QStringLiteral("Forzar categoría de renglón"));
    chk_[7]->setText(QStringLiteral("Incluir artículos de otro departamento"));
    requerir_ = combo(QStringLiteral("cmbDepartamentoRequerir"));
    l->addRow(new QLabel(QStringLiteral("Comportamiento al introducir renglones en una venta:")));
    l->addRow(chk_[0]);
    l->addRow(chk_[1]);
    l->addRow(cadena(37186, "Cant. máx. en renglón de venta:"), dias_[3]);
    l->addRow(chk_[7], requerir_);
    l->addRow(new QLabel(QStringLiteral("Estimación de Márgenes de Ganancia en el Precio de Venta:")));
    l->addRow(QStringLiteral("Porcentaje de cálculo de \"Gastos Ajenos a la Producción\":"), monto_[2]);
    tabs_->addTab(p, QStringLiteral("Ventas"));
  }
  // Inventario
  {
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    chk_[2]->setText(cadena(37130, "Cálculo automático de existencia mínima"));
    pbMinimos_ = new QWidget;
    pbMinimos_->setObjectName(QStringLiteral("pbMinimoAutomatico"));
    auto* f = new QFormLayout(pbMinimos_);
    f->addRow(cadena(37131, "Días de cálculo del Promedio de Ventas:"), dias_[0]);
    f->addRow(cadena(37132, "Días para nivel de Existencia Mínima 1:"), dias_[1]);
    f->addRow(cadena(37133, "Días para nivel de Existencia Mínima 2:"), dias_[2]);
    chk_[18]->setText(QStringLiteral("Aplica inventario por capas"));
    pbCapas_ = new QWidget;
    pbCapas_->setObjectName(QStringLiteral("pbInventarioXCapas"));
    auto* c = new QVBoxLayout(pbCapas_);
    chk_[19]->setText(
        QStringLiteral("Los artículos de este departamento son perecederos y requieren fecha de vencimiento"));
    c->addWidget(chk_[19]);
    chk_[17]->setText(QStringLiteral("Asignar a este departamento su propia cuenta contable al generar los asientos."));
    chk_[15]->setText(
        QStringLiteral("Este departamento está protegido y no se podrá seleccionar desde la ficha Items sin permiso"));
    chk_[6]->setText(QStringLiteral("Los Items de este departamento son para uso interno"));
    for (QWidget* w : {static_cast<QWidget*>(chk_[2]), pbMinimos_, static_cast<QWidget*>(chk_[18]), pbCapas_,
                       static_cast<QWidget*>(chk_[17]), static_cast<QWidget*>(chk_[15]),
                       static_cast<QWidget*>(chk_[6])})
      l->addWidget(w);
    l->addStretch(1);
    tabs_->addTab(p, QStringLiteral("Inventario"));
  }
  // Servicios
  {
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    chk_[3]->setText(QStringLiteral("Los Items que pertenecen a este departamento son servicios"));
    pbServicio_ = new QWidget;
    pbServicio_->setObjectName(QStringLiteral("pbOpcionesServicio"));
    auto* f = new QFormLayout(pbServicio_);
    f->addRow(new QLabel(QStringLiteral("Parámetros generales de los Servicios que pertenecen a este Departamento:")));
    // The index is the stored service mode. Mode 0 reads the amount as a percentage, mode 1 as a
    // fixed sum, and mode 2 hides it and fixes one server.
    modo_ = combo(QStringLiteral("cmbModoServicio"),
                  {QStringLiteral("Repartir entre los servidores un % de la utilidad bruta"),
                   QStringLiteral("Repartir entre los servidores un monto fijo máximo"),
                   QStringLiteral("Dividir la utilidad bruta entre la empresa y un servidor")});
    servidores_ = caja(QStringLiteral("txtServidores0"));
    f->addRow(QStringLiteral("Finiquito a realizar con la utilidad bruta (PVP - Costo Base):"), modo_);
    f->addRow(QString(), monto_[0]);
    f->addRow(QStringLiteral("Sumar al costo base un deducible del PVP por pago con TDC (%):"), monto_[1]);
    f->addRow(QStringLiteral("Cantidad máxima permitida de Servidores por Renglón:"), servidores_);
    f->addRow(new QLabel(QStringLiteral("El Servicio Requiere:")));
    const std::pair<int, const char*> requiere[] = {
        {4, "Fecha de Inicio"}, {5, "Fecha de Entrega"}, {9, "Financiamiento"}, {10, "Insumos"}, {16, "Cambio de artículos"}};
    for (const auto& [i, t] : requiere) {
      chk_[i]->setText(QString::fromUtf8(t));
      f->addRow(chk_[i]);
    }
    chk_[8]->setText(QStringLiteral("Usar el siguiente formato de llenado de datos:"));
    f->addRow(chk_[8], plantilla_[0]);
    chk_[14]->setText(QStringLiteral("Establecer un servidor y un rol pretederminados:"));
    f->addRow(chk_[14]);
    auto* lServidor = new QLabel(QStringLiteral("Servidor:"));
    auto* lRol = new QLabel(QStringLiteral("Rol:"));
    f->addRow(lServidor, servidor_[0]);
    f->addRow(lRol, servidor_[1]);
    // Kept together so that aplicarReglas can hide the two lists along with their labels.
    servidorRol_ = {lServidor, lRol, servidor_[0], servidor_[1]};
    roles_ = new QListWidget;
    roles_->setObjectName(QStringLiteral("lServicioRol"));
    f->addRow(QStringLiteral("Restringir a los siguientes roles:"), roles_);
    condiciones_ = new QPushButton(QStringLiteral("Definir condiciones"));
    condiciones_->setObjectName(QStringLiteral("bCondicionesServicio"));
    condiciones_->setAutoDefault(false);
    f->addRow(condiciones_);
    l->addWidget(chk_[3]);
    l->addWidget(pbServicio_);
    l->addStretch(1);
    tabs_->addTab(p, QStringLiteral("Servicios"));
  }
  // Impuestos
  {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    // The position in this list is the tax class that is stored in ClaseI, so the names must come
    // in class order.
    alicuota_ = combo(QStringLiteral("cmbTipoAlicuota"), NombresClases(TextosPais::PaisCompania()));
    const QString pais = TextosPais::PaisCompania();
    etiquetaAlicuota_ = new QLabel(QStringLiteral("Tipo ") + palabraTasa(pais) + u' ' + siglasImpuesto() + u':');
    f->addRow(etiquetaAlicuota_, alicuota_);
    auto nota = [](const QString& t) {
      auto* n = new QLabel(t);
      n->setWordWrap(true);
      return n;
    };
    f->addRow(nota(QStringLiteral("Los items de este departamento estarán sujetos a esta ") + palabraTasa(pais) +
                   QStringLiteral(" en la compra y en la venta")));
    pctImp_ = caja(QStringLiteral("txtPctImp"));
    f->addRow(QStringLiteral("Tasa de Impuestos Municipales:"), pctImp_);
    f->addRow(nota(QStringLiteral("El reporte \"Relación de Impuestos Municipales\" calcula el valor del impuesto "
                                  "generado por la venta de los artículos de este departamento de acuerdo a la tasa "
                                  "establecida en este campo.")));
    arancel_ = caja(QStringLiteral("txtArancel"));
    f->addRow(QStringLiteral("Tasa de Arancel Importación:"), arancel_);
    f->addRow(nota(QStringLiteral("Esta tasa se establece por defecto a los items de este departamento, y se utilizará "
                                  "para el cálculo de impuestos de aduana en casos de compras de importación.")));
    tabs_->addTab(p, QStringLiteral("Impuestos"));
  }
  // Licores
  {
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    chk_[12]->setText(QStringLiteral("Los artículos de este departamento son licores"));
    pbLicores_ = new QWidget;
    pbLicores_->setObjectName(QStringLiteral("pbpbLicores"));
    auto* f = new QFormLayout(pbLicores_);
    chk_[13]->setText(QStringLiteral("Licor importado"));
    // Left empty here: the entries depend on whether the liquor is imported, so
    // llenarClasificacionLicores loads them.
    licor_ = combo(QStringLiteral("cmbClasificacionIAL"));
    f->addRow(chk_[13]);
    f->addRow(QStringLiteral("Clasificación según Ley:"), licor_);
    l->addWidget(chk_[12]);
    l->addWidget(pbLicores_);
    l->addStretch(1);
    tabs_->addTab(p, QStringLiteral("Licores"));
  }

  informe_ = new QPushButton(QStringLiteral("&Informes"), this);
  informe_->setObjectName(QStringLiteral("bInforme"));
  informe_->setAutoDefault(false);
  botonera()->insertWidget(2, informe_);
  agregarBotonRegistroGuardado(informe_);

  // Box rules: whole numbers without sign, amounts with two decimals.
  FiltroCampos& f = filtro();
  for (QLineEdit* d : dias_) {
    f.numero(d, 0, QVariant(), false);
    f.resaltarAlEntrar(d);
  }
  f.numero(servidores_, 1, QVariant(), false);
  f.resaltarAlEntrar(servidores_);
  for (QLineEdit* m : {monto_[0], monto_[1], monto_[2], pctImp_, arancel_}) f.moneda(m, 2);
  f.resaltarAlEntrar(pctImp_);
  f.resaltarAlEntrar(arancel_);
  f.resaltarAlEntrar(rotulo_);
  f.limitesMoneda(monto_[1], false, Monto(), true, Monto(100));
  f.limitesMoneda(monto_[2], false, Monto(), true, Monto(100));
  f.alValidar(descripcion_, [this](QWidget*, bool&) { descripcion_->setText(descripcion_->text().trimmed().toUpper()); });
  f.alValidar(rotulo_, [this](QWidget*, bool&) { rotulo_->setText(rotulo_->text().trimmed()); });
  // Leaving the mode list cuts down an amount typed under another mode: a fixed sum of 250 becomes
  // 100 once mode 0 reads it as a percentage. Text that is not an amount is left alone.
  f.alValidar(modo_, [this](QWidget*, bool&) {
    const auto m = ReglasCampos::leerMonto(monto_[0]->text());
    if (modo_->currentIndex() == 0 && m && *m > Monto(100)) CamposFormulario::Valor_CampoMoneda(monto_[0], Monto(100));
  });

  connect(requiereSerial_, &QCheckBox::toggled, this, [this] { aplicarReglas(); });
  // These are switches that aplicarReglas reads; one added there needs its connection here too.
  for (int i : {2, 3, 7, 8, 11, 12, 14}) connect(chk_[i], &QCheckBox::toggled, this, [this] { aplicarReglas(); });
  connect(chk_[18], &QCheckBox::toggled, this, [this](bool v) {
    // Perishables need stock in lots, so switching lots off clears the tick that is about to be
    // hidden.
    if (!v) chk_[19]->setChecked(false);
    aplicarReglas();
  });
  connect(chk_[13], &QCheckBox::toggled, this, [this] { llenarClasificacionLicores(); });
  connect(modo_, &QComboBox::currentIndexChanged, this, [this] { cmbModoServicio_Click(); });
  connect(condiciones_, &QPushButton::clicked, this, [this] { bCondicionesServicio_Click(); });
  connect(abrirClase_, &QToolButton::clicked, this, [this] { bAbrirClase_Click(); });
  connect(informe_, &QPushButton::clicked, this, [this] { bInforme_Click(); });
}

// Which panels and boxes the check boxes show.
void frmDepartamentos::aplicarReglas() {
  pbSeriales_->setVisible(requiereSerial_->isChecked());
  pbMinimos_->setVisible(chk_[2]->isChecked());
  pbServicio_->setVisible(chk_[3]->isChecked());
  // Unlike the others this one is not hidden but disabled; it needs both the tick and permission
  // to edit.
  requerir_->setEnabled(chk_[7]->isChecked() && PermitirEdicion());
  plantilla_[0]->setVisible(chk_[8]->isChecked());
  plantilla_[1]->setVisible(chk_[11]->isChecked());
  pbLicores_->setVisible(chk_[12]->isChecked());
  for (QWidget* w : servidorRol_) w->setVisible(chk_[14]->isChecked());
  pbCapas_->setVisible(chk_[18]->isChecked());
}

bool frmDepartamentos::EsModoUnServidor() const { return modo_->currentIndex() == 2; }

// Runs on a change of mode and is also called directly, since setting the same index again sends
// no signal. Mode 2 hides the amount and writes 1 server; going back to mode 0 or 1 shows the
// amount again but leaves that 1 in the box.
void frmDepartamentos::cmbModoServicio_Click() {
  const bool unServidor = EsModoUnServidor();
  monto_[0]->setVisible(!unServidor);
  servidores_->setEnabled(!unServidor && PermitirEdicion());
  if (unServidor) servidores_->setText(QStringLiteral("1"));
  limitesMontoServicio();
}

// Mode 0 shares a percentage of the gross profit: above 0 and at most 100.
void frmDepartamentos::limitesMontoServicio() {
  // The flag before each value switches that limit on, so modes other than 0 set no limit here.
  if (modo_->currentIndex() == 0)
    filtro().limitesMoneda(monto_[0], true, Monto(), true, Monto(100));
  else
    filtro().limitesMoneda(monto_[0], false, Monto(), false, Monto());
}

bool frmDepartamentos::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

// Reloads the lists from the database for one department; an empty code stands for a new one. It
// has to run before mostrarDatos, which selects the stored entries in these lists. Without a
// database the old entries stay.
void frmDepartamentos::llenarListas(const QString& codigo) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  AlmacenDepartamentos a(*db);
  llenar(clase_, a.Clases());
  llenar(requerir_, a.OtrosDepartamentos(codigo));
  const QStringList mascaras = a.Mascaras();
  llenar(plantilla_[0], mascaras);
  llenar(plantilla_[1], mascaras);
  llenar(servidor_[0], a.Servidores());
  // Starts from the kPredeterminado entry when the list has it; mostrarDatos replaces it if the
  // department names a server.
  SeleccionTextoCombo::Seleccionar(servidor_[0], AlmacenDepartamentos::kPredeterminado, true, false);
  llenar(servidor_[1], a.RolesActivos());
  roles_->clear();
  for (const EntradaRol& r : a.Roles(codigo)) {
    auto* it = new QListWidgetItem(r.idRol, roles_);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    // The check state is what makes the box appear beside the role, and leerDatos reads it back
    // from there.
    it->setCheckState(r.marcado ? Qt::Checked : Qt::Unchecked);
  }
}

void frmDepartamentos::llenarClasificacionLicores() {
  // The selection is remembered by its value, not its position, because the refilled list may
  // differ. If 3 was selected and the new list also has a 3, it stays selected; otherwise the
  // first entry is taken, or -1 when the list is empty.
  const int anterior = licor_->currentData().isValid() ? licor_->currentData().toInt() : -1;
  licor_->clear();
  if (clsDB* db = Core::BaseDatosAplicacion())
    for (const OpcionLista& o : AlmacenDepartamentos(*db).ClasificacionesLicor(chk_[13]->isChecked()))
      licor_->addItem(o.texto, o.valor);
  const int i = licor_->findData(anterior);
  licor_->setCurrentIndex(i >= 0 ? i : (licor_->count() > 0 ? 0 : -1));
}

bool frmDepartamentos::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  pie_.clear();
  clsDB* db = Core::BaseDatosAplicacion();
  const typeDatosCompania c = Servicio<ServiciosCompania>()->DatosCompania();
  DatosDepartamento d;
  const LecturaFicha r =
      db ? AlmacenDepartamentos(*db).Leer(a.id, a.vAgregar, c.idCompania, c.idCompaniaSede, d) : LecturaFicha::Error;
  // A failed read returns before the lists and boxes are touched.
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (a.LlenarCampos) {
    llenarListas(a.vAgregar ? QString() : d.idDepartamento);
    // A new department starts with its code as description, so typing FRUTAS as the code proposes
    // FRUTAS as the text.
    if (a.vAgregar) d.Descripcion = CodigoActual().trimmed().toUpper();
    mostrarDatos(d);
  }
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

// Puts a record into the boxes. The lists must be loaded already. Stored indexes are clamped to a
// fixed range, so a stored 3 for the alternate serials shows the second entry, index 1.
void frmDepartamentos::mostrarDatos(const DatosDepartamento& d) {
  // The service conditions have no box; pie_ carries them until leerDatos puts them back in the
  // record.
  pie_ = d.ServicioPieDocumento;
  descripcion_->setText(d.Descripcion);
  descripcion_->setMaxLength(100);
  rotulo_->setText(d.RotuloSerial);
  rotulo_->setMaxLength(20);
  // The last argument lets a stored text that is not in the list be shown all the same; the
  // template lists pass false and use the result to decide their tick.
  SeleccionTextoCombo::Seleccionar(clase_, d.ClaseDepartamento, true, true);
  requiereSerial_->setChecked(d.RequiereSeriales);
  alternos_->setCurrentIndex(qBound(0, d.NumeroSerialesComplementarios, 1));
  reglas_->setCurrentIndex(qBound(0, d.RequerirReglasSeriales, 7));
  // A template no longer offered leaves the box unticked.
  const bool conPlantillaSerial =
      !d.SerialesMascara.isEmpty() && SeleccionTextoCombo::Seleccionar(plantilla_[1], d.SerialesMascara, true, false);
  marcar(chk_[11], conPlantillaSerial);
  marcar(chk_[0], d.SolicitarCategoriaTransaccion);
  marcar(chk_[1], d.ObligarCategoriaTransaccion);
  dias_[3]->setText(QString::number(d.MaxCantidadRenglonVenta));
  CamposFormulario::Valor_CampoMoneda(monto_[2], d.PorcentajeCAP);
  const bool conRestriccion = !d.idDepartamentoRequerido.isEmpty() && requerir_->count() > 0;
  if (conRestriccion) SeleccionTextoCombo::Seleccionar(requerir_, d.idDepartamentoRequerido, true, false);
  marcar(chk_[7], conRestriccion);
  marcar(chk_[2], d.CalcularMinimos);
  dias_[0]->setText(QString::number(d.DiasCalculoPromedio));
  dias_[1]->setText(QString::number(d.DiasMinimo1));
  dias_[2]->setText(QString::number(d.DiasMinimo2));
  marcar(chk_[18], d.AplicaCapas);
  // Perishable counts only together with stock in lots, as in leerDatos and in the validation.
  marcar(chk_[19], d.AplicaCapas && d.AplicaCapasPerecedero);
  marcar(chk_[17], d.AsignarCuentaContable);
  marcar(chk_[15], d.Bloqueado);
  marcar(chk_[6], d.UsoInterno);
  // Services.
  marcar(chk_[3], d.EsServicio);
  modo_->setCurrentIndex(qBound(0, d.ServicioModo, 2));
  CamposFormulario::Valor_CampoMoneda(monto_[0], d.ServicioMonto);
  CamposFormulario::Valor_CampoMoneda(monto_[1], d.ServicioDeducirTDC);
  servidores_->setText(QString::number(qMax(1, d.ServicioMaximoServidores)));
  marcar(chk_[4], d.ServicioRequiereFechaInicio);
  marcar(chk_[5], d.ServicioRequiereFechaFin);
  marcar(chk_[9], d.ServicioRequiereFinanciamiento);
  marcar(chk_[10], d.ServicioRequiereInsumos);
  marcar(chk_[16], d.ServicioEsCambioDeItems);
  // The template is selected first and the box ticked only if that worked.
  marcar(chk_[8], !d.ServicioMascara.isEmpty() &&
                      SeleccionTextoCombo::Seleccionar(plantilla_[0], d.ServicioMascara, true, false));
  const bool conServidor = !d.ServicioServidorPredeterminado.isEmpty();
  if (conServidor) {
    // A server or role no longer listed is still shown as stored.
    SeleccionTextoCombo::Seleccionar(servidor_[0], d.ServicioServidorPredeterminado, true, true);
    SeleccionTextoCombo::Seleccionar(servidor_[1], d.ServicioRolPredeterminado, true, true);
  }
  marcar(chk_[14], conServidor);
  // Taxes and liquors.
  alicuota_->setCurrentIndex(qBound(0, d.ClaseI, 2));
  // The class just shown stays selectable even without a rate, so reopening an old department does
  // not lose it.
  ofrecerClases(alicuota_, alicuota_->currentIndex());
  CamposFormulario::Valor_CampoMoneda(pctImp_, d.PorcentajeImpuestoMunicipal);
  CamposFormulario::Valor_CampoMoneda(arancel_, d.TasaArancelActual);
  marcar(chk_[12], d.SonLicores);
  {
    // The signal is held back because the list would otherwise be filled from the toggle and again
    // below.
    const QSignalBlocker b(chk_[13]);
    marcar(chk_[13], d.LicoresImportado);
  }
  // Emptied first so that the refill cannot carry over the choice of the department shown before.
  licor_->clear();
  llenarClasificacionLicores();
  const int i = licor_->findData(d.LicoresClasificacion);
  licor_->setCurrentIndex(i >= 0 ? i : (licor_->count() > 0 ? 0 : -1));
  // Called outright because the setters above signal only real changes. The mode goes after the
  // stored number of servers was written, so in mode 2 a stored 4 ends up as 1 on the card.
  cmbModoServicio_Click();
  aplicarReglas();
}

void frmDepartamentos::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  if (!tabs_) return;
  // The pages are disabled, not the tab widget, so a user without permission to edit can still
  // move between tabs and read.
  for (int i = 0; i < tabs_->count(); ++i) tabs_->widget(i)->setEnabled(PermitirEdicion());
  // The code list is blocked while a record is open, as the save takes its key from the current
  // code.
  Core::BloquearCombo(cmbCodigo(), mostrar);
  if (mostrar) {
    // Two controls, the servers box and the required department, depend on PermitirEdicion too, so
    // their state is worked out again.
    cmbModoServicio_Click();
    aplicarReglas();
  }
}

void frmDepartamentos::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// Brings forward the tab that holds the box, since a balloon on a hidden page would not be seen. A
// box outside the tabs, such as the description, leaves the current tab alone.
void frmDepartamentos::mostrarCaja(QWidget* caja) {
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->widget(i)->isAncestorOf(caja)) tabs_->setCurrentIndex(i);
  caja->setFocus(Qt::OtherFocusReason);
}

// Accepts plain digits only, after trimming: 15 passes, while an empty box, -3 and 1.5 are refused
// with a balloon on the box. On a refusal valor keeps what it had.
bool frmDepartamentos::leerEntero(QLineEdit* caja, qint32& valor) {
  const auto v = ReglasCampos::leerNumero(caja->text().trimmed());
  if (v && caja->text().trimmed().indexOf(QRegularExpression(QStringLiteral("^\\d+$"))) == 0) {
    valor = *v;
    return true;
  }
  mostrarCaja(caja);
  BalonesEdicion::XP_MessageBoxBalon(caja, QString::fromUtf8(kNumeroInvalido), windowTitle(), 48);
  return false;
}

// The same contract as leerEntero for amounts, with the format left to ReglasCampos.
bool frmDepartamentos::leerMonto(QLineEdit* caja, Monto& valor) {
  const auto v = ReglasCampos::leerMonto(caja->text());
  if (v) {
    valor = *v;
    return true;
  }
  mostrarCaja(caja);
  BalonesEdicion::XP_MessageBoxBalon(caja, QString::fromUtf8(kNumeroInvalido), windowTitle(), 48);
  return false;
}

// Builds the record from the boxes, starting from a fresh one so that nothing of an earlier read
// survives. The numbers come last and their chain stops at the first bad one, so the user sees one
// balloon at a time. After a false the record is only partly filled and must be dropped.
bool frmDepartamentos::leerDatos(DatosDepartamento& d) {
  d = DatosDepartamento{};
  d.idDepartamento = CodigoActual().trimmed().toUpper();
  d.Descripcion = descripcion_->text();
  d.ClaseDepartamento = clase_->currentText();
  d.RequiereSeriales = requiereSerial_->isChecked();
  // qMax turns the -1 of a list without a selection into 0.
  d.NumeroSerialesComplementarios = qMax(0, alternos_->currentIndex());
  d.RotuloSerial = rotulo_->text();
  d.RequerirReglasSeriales = qMax(0, reglas_->currentIndex());
  // The template text is stored only while its box is ticked; unticking is how a template is
  // removed, although the list keeps its selection.
  d.SerialesMascara = chk_[11]->isChecked() ? plantilla_[1]->currentText().trimmed() : QString();
  d.SolicitarCategoriaTransaccion = chk_[0]->isChecked();
  d.ObligarCategoriaTransaccion = chk_[1]->isChecked();
  d.idDepartamentoRequerido = chk_[7]->isChecked() && requerir_->currentIndex() >= 0 ? requerir_->currentText()
                                                                                       : QString();
  d.CalcularMinimos = chk_[2]->isChecked();
  d.AplicaCapas = chk_[18]->isChecked();
  d.AplicaCapasPerecedero = d.AplicaCapas && chk_[19]->isChecked();
  d.AsignarCuentaContable = chk_[17]->isChecked();
  d.Bloqueado = chk_[15]->isChecked();
  d.UsoInterno = chk_[6]->isChecked();
  d.EsServicio = chk_[3]->isChecked();
  d.ServicioModo = qMax(0, modo_->currentIndex());
  d.ServicioRequiereFechaInicio = chk_[4]->isChecked();
  d.ServicioRequiereFechaFin = chk_[5]->isChecked();
  d.ServicioRequiereFinanciamiento = chk_[9]->isChecked();
  d.ServicioRequiereInsumos = chk_[10]->isChecked();
  d.ServicioEsCambioDeItems = chk_[16]->isChecked();
  d.ServicioMascara = chk_[8]->isChecked() ? plantilla_[0]->currentText().trimmed() : QString();
  // Server and role go together: if either list has no selection, neither is stored.
  if (chk_[14]->isChecked() && servidor_[0]->currentIndex() >= 0 && servidor_[1]->currentIndex() >= 0) {
    d.ServicioServidorPredeterminado = servidor_[0]->currentText();
    d.ServicioRolPredeterminado = servidor_[1]->currentText();
  }
  d.ServicioPieDocumento = pie_;
  for (int i = 0; i < roles_->count(); ++i)
    if (roles_->item(i)->checkState() == Qt::Checked) d.RolesServicio << roles_->item(i)->text();
  d.ClaseI = qMax(0, alicuota_->currentIndex());
  d.SonLicores = chk_[12]->isChecked();
  d.LicoresImportado = chk_[13]->isChecked();
  // Without a selection the classification is -1, the same mark llenarClasificacionLicores uses
  // for none.
  d.LicoresClasificacion = licor_->currentIndex() >= 0 ? licor_->currentData().toInt() : -1;
  // Every number is parsed here: nothing typed reaches the statement as text.
  return leerEntero(dias_[0], d.DiasCalculoPromedio) && leerEntero(dias_[1], d.DiasMinimo1) &&
         leerEntero(dias_[2], d.DiasMinimo2) && leerEntero(dias_[3], d.MaxCantidadRenglonVenta) &&
         leerEntero(servidores_, d.ServicioMaximoServidores) && leerMonto(monto_[0], d.ServicioMonto) &&
         leerMonto(monto_[1], d.ServicioDeducirTDC) && leerMonto(monto_[2], d.PorcentajeCAP) &&
         leerMonto(pctImp_, d.PorcentajeImpuestoMunicipal) && leerMonto(arancel_, d.TasaArancelActual);
}

QStringList frmDepartamentos::NombresClases(const QString& pais) {
  // Venezuela's third class is the general rate with the luxury tax on top.
  if (ImpuestosPais::TerceraClaseDesglosada(pais))
    return {QStringLiteral("General"), QStringLiteral("Reducida"), QStringLiteral("General más adicional")};
  QStringList nombres;
  for (const ImpuestosPais::Clase& c : ImpuestosPais::Clases(pais)) nombres << c.nombre;
  return nombres;
}

// True when saving may go on: the class has an active rate, or the user accepts it without one. It
// is needed although ofrecerClases disables such classes, because the stored class stays
// selectable there. An active rate of 0 would pass, as only the presence of a rate is tested.
bool frmDepartamentos::ClaseConTasaOK(clsDB& db, qint32 clase) {
  // A class without an active rate prices nothing: every item of the
  // department would be refused at the till as an item without a price.
  if (Servicio<ServiciosAlicuotas>()->AlicuotaClase(clase, db)) return true;
  const QString siglas = ImpuestosPais::Siglas(TextosPais::PaisCompania());
  const QString texto =
      QStringLiteral("La clase «") + alicuota_->itemText(clase) + QStringLiteral("» no tiene ninguna tasa de ") +
      siglas +
      QStringLiteral(" activa: los artículos de este departamento no tendrán precio de venta hasta que se defina una "
                     "en «Definir Impuesto» (Opciones del Sistema).\r\n\r\n¿Desea guardar el departamento con esta "
                     "clase?");
  // No is the default button, so a careless Enter does not save.
  if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle()) == vb::Yes)
    return true;
  // setCurrentWidget needs the page itself, which is the list's direct parent; if the list moves
  // into an inner panel, this line must change.
  tabs_->setCurrentWidget(alicuota_->parentWidget());
  alicuota_->setFocus();
  return false;
}

// Checks and questions come first and the save last. Every early return comes before Guardar, so a
// refusal changes at most the boxes, not the database.
bool frmDepartamentos::Local_GuardarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // The boxes' own rules first (limits, whole numbers), wherever they are.
  for (QLineEdit* c : {dias_[0], dias_[1], dias_[2], dias_[3], servidores_, monto_[0], monto_[1], monto_[2], pctImp_,
                       arancel_}) {
    if (c->isVisibleTo(this) && !filtro().validar(c)) {
      mostrarCaja(c);
      return false;
    }
  }
  DatosDepartamento d;
  if (!leerDatos(d)) return false;
  AlmacenDepartamentos almacen(*db);
  // A new department has no items yet, so the query is skipped for it.
  const bool hayItemsSeriales = !Agregar() && almacen.ExistenItemsConSeriales(d.idDepartamento);
  // The questions are asked here, before the save's transaction begins.
  ValidacionDepartamento::Resultado r = ValidacionDepartamento::Validar(d, hayItemsSeriales);
  // The first pass leaves d still asking for serials. If the user agrees, the box is unticked and
  // the same d goes through again with true, which switches serials off; if not, the service box
  // is unticked and nothing is saved.
  if (r.fallo == ValidacionDepartamento::Fallo::ForzarSinSeriales) {
    if (ServicioMensajes::MsgBox(
            QStringLiteral("La opción \"No requiere Seriales (Forzar)\" se establecerá en este departamento"),
            vb::OKCancel | vb::Question, QStringLiteral("Modalidad de Servicio Seleccionada")) != vb::OK) {
      chk_[3]->setChecked(false);
      return false;
    }
    requiereSerial_->setChecked(false);
    r = ValidacionDepartamento::Validar(d, hayItemsSeriales, true);
  }
  switch (r.fallo) {
    case ValidacionDepartamento::Fallo::Ninguno:
      break;
    case ValidacionDepartamento::Fallo::SerialesYCapas:
      ServicioMensajes::MsgBox(QStringLiteral("Actualmente no se puede registrar departamentos que manejen "
                                              "\"Seriales\" y al mismo tiempo \"Inventario por Capas\"\r\n\r\n"
                                              "Favor desactive alguna de las dos opciones para poder guardar este "
                                              "departamento"),
                               vb::Exclamation, QCoreApplication::applicationName());
      return false;
    case ValidacionDepartamento::Fallo::SinDescripcion: {
      // Called for its effect: it finds the box empty again, sets the focus and shows the balloon.
      CamposCodigoDescripcion::DescripcionRequerida(descripcion_, windowTitle());
      return false;
    }
    case ValidacionDepartamento::Fallo::ServicioConItemsSeriales:
      // Validar has turned the service off in d; the card follows, so that the next save treats it
      // as a common department.
      chk_[3]->setChecked(false);
      ServicioMensajes::MsgBox(QStringLiteral("Este departamento contiene Items que requiere seriales, por tanto no se "
                                              "puede establecer como servicio"),
                               vb::Information);
      return false;
    case ValidacionDepartamento::Fallo::ForzarSinSeriales:
      return false;
  }
  if (!ClaseConTasaOK(*db, d.ClaseI)) return false;
  // The boxes take the corrected values, so the card shows what will be stored: an empty serial
  // label, for example, turns into the default one.
  descripcion_->setText(d.Descripcion);
  rotulo_->setText(d.RotuloSerial);
  if (EsModoUnServidor()) servidores_->setText(QStringLiteral("1"));
  // The user had serials off but some items need them; validation put the requirement back, and
  // the save goes on after the notice.
  if (r.seRestauraronSeriales) {
    requiereSerial_->setChecked(true);
    ServicioMensajes::MsgBox(QStringLiteral("Este departamento contiene Items que requiere seriales"), vb::Exclamation);
  }
  // Validar has set the alternate serials to 0 in this case, and the list follows.
  if (!d.RequiereSeriales) alternos_->setCurrentIndex(0);

  // The service settings as a whole, whichever tab is shown: what the
  // settlement of a service line cannot use is refused here.
  if (d.EsServicio) {
    const QString rechazo = ConversionServicio::Rechazo(d.ServicioModo, d.ServicioMonto, d.ServicioDeducirTDC,
                                                        d.ServicioMaximoServidores);
    if (!rechazo.isEmpty()) {
      ServicioMensajes::MsgBox(rechazo, vb::Exclamation, QCoreApplication::applicationName());
      return false;
    }
  }
  const typeDatosCompania c = Servicio<ServiciosCompania>()->DatosCompania();
  if (!almacen.Guardar(d, Agregar(), c.idCompania, c.idCompaniaSede)) return false;
  // The card keeps the conditions trimmed, and only once the save has succeeded.
  pie_ = d.ServicioPieDocumento.trimmed();
  RegistroAgregado(d.idDepartamento);
  return true;
}

bool frmDepartamentos::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenDepartamentos(*db).Eliminar(CodigoActual());
}

void frmDepartamentos::bCondicionesServicio_Click() {
  // The new text stays in pie_ alone; it goes to the store with the next save.
  pie_ = Core::PedirDescripcion(pie_, QStringLiteral("Establezca un texto para las condiciones del servicio"), 0, this);
}

void frmDepartamentos::bAbrirClase_Click() {
  CombosFicha::AbrirFichaCombo(this, clase_, kFichaClases,
                               QStringLiteral("SELECT idClaseDepartamento FROM ClasesDepartamentos"),
                               QStringLiteral("idClaseDepartamento"));
}

void frmDepartamentos::bInforme_Click() {
  // This needs a stored department: nothing is opened while no record is shown or a new one is
  // being added.
  if (!CampoMostrar() || Agregar()) return;
  PeticionFicha p;
  p.numero = kFichaHistorico;
  p.clave = CodigoActual().trimmed().toUpper();
  p.extra1 = 1;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}
