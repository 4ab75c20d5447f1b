#include "companias/ui/frmNuevaEmpresa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "IInfoFiscalCliente.h"
#include "companias/AsistentePrimeraCompania.h"
#include "companias/ImpuestosPais.h"
#include "companias/PaisesCompania.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/CredencialesUsuario.h"
#include "opciones/ui/ControlesOpciones.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {
QLabel* etiqueta(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setWordWrap(true);
  return l;
}
}  // namespace

frmNuevaEmpresa::frmNuevaEmpresa(clsDB& db, bool soloClave, QWidget* parent)
    : QDialog(parent), db_(db), soloClave_(soloClave) {
  setObjectName(QStringLiteral("frmNuevaEmpresa"));
  setWindowTitle(soloClave ? QStringLiteral("Contraseña del usuario DEF")
                           : QStringLiteral("Datos de la Empresa y Contraseña del usuario DEF"));
  IconosForm::EstablecerIconoFormulario(this);
  filtro_ = new FiltroCampos(this);

  pEmpresa_ = new QWidget(this);
  pEmpresa_->setObjectName(QStringLiteral("pEmpresa"));
  auto* empresa = new QVBoxLayout(pEmpresa_);
  empresa->setContentsMargins(0, 0, 0, 0);
  txtNombre_ = new QLineEdit(pEmpresa_);
  txtNombre_->setObjectName(QStringLiteral("txtNombre"));
  txtNombre_->setMaxLength(AsistentePrimeraCompania::kLongitudNombre);
  txtCodigo_ = new QLineEdit(pEmpresa_);
  txtCodigo_->setObjectName(QStringLiteral("txtCodigo"));
  txtCodigo_->setMaxLength(AsistentePrimeraCompania::kLongitudCodigo);
  cmbPais_ = new QComboBox(pEmpresa_);
  cmbPais_->setObjectName(QStringLiteral("cmbPais"));
  cmbPais_->addItems(PaisesCompania::Nombres());
  cmbPais_->setCurrentIndex(-1);
  empresa->addWidget(etiqueta(QStringLiteral("Introduzca el nombre de la empresa:"), pEmpresa_));
  empresa->addWidget(txtNombre_);
  empresa->addWidget(etiqueta(QStringLiteral("Establezca un código para identificar esta empresa:"), pEmpresa_));
  empresa->addWidget(txtCodigo_);
  empresa->addWidget(etiqueta(QStringLiteral("Seleccione país:"), pEmpresa_));
  empresa->addWidget(cmbPais_);
  lblRIF_ = etiqueta(QString(), pEmpresa_);
  lblRIF_->setObjectName(QStringLiteral("lblRIF"));
  txtRIF_ = new QLineEdit(pEmpresa_);
  txtRIF_->setObjectName(QStringLiteral("txtRIF"));
  txtRIF_->setMaxLength(IInfoFiscalCliente::kLongitudRIF);
  lblRIF_->setBuddy(txtRIF_);
  empresa->addWidget(lblRIF_);
  empresa->addWidget(txtRIF_);
  // The value-added tax the company starts with: each class its country
  // has, proposed as the law has it and changed later in the tax card.
  pImpuestos_ = new QGroupBox(pEmpresa_);
  pImpuestos_->setObjectName(QStringLiteral("pImpuestos"));
  auto* impuestos = new QFormLayout(pImpuestos_);
  const std::array<const char*, 3> nombresTasas{"txtIvaGeneral", "txtIvaReducido", "txtIvaAdicional"};
  for (size_t i = 0; i < txtTasa_.size(); ++i) {
    txtTasa_[i] = new QLineEdit(pImpuestos_);
    txtTasa_[i]->setObjectName(QString::fromLatin1(nombresTasas[i]));
    txtTasa_[i]->setMaxLength(5);
    txtTasa_[i]->setMaximumWidth(80);
    filtro_->resaltarAlEntrar(txtTasa_[i]);
    lblTasa_[i] = new QLabel(pImpuestos_);
    lblTasa_[i]->setObjectName(QStringLiteral("lblTasa_%1").arg(i));
    lblTasa_[i]->setBuddy(txtTasa_[i]);
    impuestos->addRow(lblTasa_[i], txtTasa_[i]);
  }
  empresa->addWidget(pImpuestos_);
  empresa->addWidget(etiqueta(QStringLiteral("Seleccione la(s) ventana(s) de venta que desea activar de acuerdo al "
                                             "tipo de negocio:"),
                              pEmpresa_));
  for (size_t i = 0; i < bvVenta_.size(); ++i) {
    bvVenta_[i] = new QCheckBox(AsistentePrimeraCompania::TituloVenta(QString(), static_cast<int>(i)), pEmpresa_);
    bvVenta_[i]->setObjectName(QStringLiteral("bvVenta_%1").arg(i));
    empresa->addWidget(bvVenta_[i]);
  }

  auto* pClave = new QGroupBox(QStringLiteral("Establezca la contraseña del usuario DEF ") +
                                    CredencialesUsuario::TextoLongitudMaximaClave() + QLatin1Char(':'),
                                this);
  pClave->setObjectName(QStringLiteral("pClave"));
  auto* clave = new QFormLayout(pClave);
  for (size_t i = 0; i < txtClaveDEF_.size(); ++i) {
    txtClaveDEF_[i] = new QLineEdit(pClave);
    txtClaveDEF_[i]->setObjectName(QStringLiteral("txtClaveDEF_%1").arg(i));
    txtClaveDEF_[i]->setEchoMode(QLineEdit::Password);
    // The same longest password as the login's box takes.
    txtClaveDEF_[i]->setMaxLength(CredencialesUsuario::kLongitudMaximaClave);
    txtClaveDEF_[i]->setPlaceholderText(CredencialesUsuario::TextoLongitudMaximaClave());
    txtClaveDEF_[i]->installEventFilter(this);
    filtro_->resaltarAlEntrar(txtClaveDEF_[i]);
  }
  clave->addRow(QStringLiteral("Contraseña:"), txtClaveDEF_[0]);
  clave->addRow(QStringLiteral("Repita la Contraseña:"), txtClaveDEF_[1]);
  clave->addRow(etiqueta(QStringLiteral("IMPORTANTE: El usuario DEF es aquel usuario maestro que tiene acceso a TODO el "
                                        "sistema. Se utiliza solamente para configurar otros usuarios y algunas "
                                        "funciones críticas del programa. Favor guarde esta contraseña en un sitio "
                                        "seguro y no lo comparta con nadie de su empresa."),
                         pClave));

  bGuardar_ = new QPushButton(QStringLiteral("&Continuar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bGuardar_->setAutoDefault(false);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bGuardar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(pEmpresa_);
  todo->addWidget(pClave);
  todo->addLayout(botones);
  pEmpresa_->setVisible(!soloClave);
  connect(cmbPais_, &QComboBox::currentIndexChanged, this, [this](int) { alCambiarPais(); });
  alCambiarPais();

  // Every change of the name proposes the code again.
  connect(txtNombre_, &QLineEdit::textChanged, this,
          [this](const QString& n) { txtCodigo_->setText(AsistentePrimeraCompania::CodigoDesdeNombre(n)); });
  filtro_->resaltarAlEntrar(txtNombre_);
  filtro_->alValidar(txtNombre_, [this](QWidget*, bool&) {
    const QString n = AsistentePrimeraCompania::NormalizarNombre(txtNombre_->text());
    if (n != txtNombre_->text()) txtNombre_->setText(n);
  });
  filtro_->codigo(txtCodigo_, AsistentePrimeraCompania::kLongitudCodigo);
  filtro_->resaltarAlEntrar(txtCodigo_);
  filtro_->resaltarAlEntrar(txtRIF_);
  for (QWidget* w : {static_cast<QWidget*>(txtNombre_), static_cast<QWidget*>(txtCodigo_),
                     static_cast<QWidget*>(cmbPais_), static_cast<QWidget*>(txtRIF_),
                     static_cast<QWidget*>(txtTasa_[0]), static_cast<QWidget*>(txtTasa_[1]),
                     static_cast<QWidget*>(txtTasa_[2]), static_cast<QWidget*>(txtClaveDEF_[0])})
    ControlesOpciones::EnterComoTab(w);
  connect(bGuardar_, &QPushButton::clicked, this, &frmNuevaEmpresa::continuar);
}

frmNuevaEmpresa::~frmNuevaEmpresa() = default;

bool frmNuevaEmpresa::MostrarModal() {
  // A tax id the opener already knows is offered in its box.
  if (txtRIF_->text().isEmpty()) txtRIF_->setText(RIF);
  exec();
  return seAcepto_;
}

RespuestasPrimeraCompania frmNuevaEmpresa::Respuestas() const {
  RespuestasPrimeraCompania r;
  r.codigo = txtCodigo_->text();
  r.nombre = txtNombre_->text();
  r.pais = CodigoPais();
  r.RIF = RIF;
  r.Direccion = Direccion;
  r.Telefonos = Telefonos;
  if (!txtRIF_->text().trimmed().isEmpty()) r.RIF = txtRIF_->text().trimmed().toUpper();
  const auto clases = ImpuestosPais::Clases(r.pais);
  const std::array<std::optional<TasaImpuesto>*, 3> tasas{&r.ivaGeneral, &r.ivaReducido, &r.ivaAdicional};
  for (size_t i = 0; i < tasas.size(); ++i)
    if (AsistentePrimeraCompania::PideTasa(r.pais, static_cast<int>(i)))
      *tasas[i] = AsistentePrimeraCompania::LeerPorcentaje(txtTasa_[i]->text(), clases[i].admiteCero);
  return r;
}

void frmNuevaEmpresa::alCambiarPais() {
  const QString pais = CodigoPais();
  // The tax id is named once the country is known: no country's name for
  // it before.
  const QString nombreRIF = pais.isEmpty() ? QString() : PaisesCompania::EtiquetaIdentificacionFiscal(pais);
  lblRIF_->setText(nombreRIF.isEmpty()
                       ? QStringLiteral("Introduzca la identificación fiscal de la empresa:")
                       : QStringLiteral("Introduzca la identificación fiscal de la empresa (") + nombreRIF +
                             QStringLiteral("):"));
  // Each country's classes with its names and the rates its law has; a
  // rate typed for another country does not stay.
  const auto clases = ImpuestosPais::Clases(pais);
  bool alguna = false;
  for (size_t i = 0; i < clases.size(); ++i) {
    const bool pide = AsistentePrimeraCompania::PideTasa(pais, static_cast<int>(i));
    alguna = alguna || pide;
    lblTasa_[i]->setText(clases[i].nombre + QStringLiteral(" (%):"));
    txtTasa_[i]->setText(pide ? clases[i].propuesta->textoPorcentaje(QLocale()) : QString());
    lblTasa_[i]->setVisible(pide);
    txtTasa_[i]->setVisible(pide);
  }
  pImpuestos_->setTitle(QStringLiteral("Tasas del ") + ImpuestosPais::Siglas(pais) + QLatin1Char(':'));
  pImpuestos_->setVisible(alguna);
  for (size_t i = 0; i < bvVenta_.size(); ++i)
    bvVenta_[i]->setText(AsistentePrimeraCompania::TituloVenta(pais, static_cast<int>(i)));
}

QString frmNuevaEmpresa::CodigoPais() const { return PaisesCompania::CodigoDeIndice(cmbPais_->currentIndex()); }

void frmNuevaEmpresa::CodigoPais(const QString& codigo) {
  cmbPais_->setCurrentIndex(PaisesCompania::IndiceDeCodigo(codigo));
}

bool frmNuevaEmpresa::eventFilter(QObject* objeto, QEvent* evento) {
  const bool esClave = objeto == txtClaveDEF_[0] || objeto == txtClaveDEF_[1];
  if (esClave && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
    CamposFormulario::pitar();
    return true;
  }
  // Enter in the repeated password presses Continuar.
  if (objeto == txtClaveDEF_[1] && evento->type() == QEvent::FocusIn) bGuardar_->setDefault(true);
  if (objeto == txtClaveDEF_[1] && evento->type() == QEvent::FocusOut) bGuardar_->setDefault(false);
  return QDialog::eventFilter(objeto, evento);
}

void frmNuevaEmpresa::avisar(QWidget* control, const QString& texto, bool balon) {
  control->setFocus();
  if (balon)
    CamposFormulario::mostrarGlobo(control, texto);
  else
    ServicioMensajes::MsgBox(texto, vb::Exclamation, QCoreApplication::applicationName());
}

bool frmNuevaEmpresa::Verificar() {
  AsistentePrimeraCompania::Entradas e;
  e.soloClave = soloClave_;
  e.codigoPais = CodigoPais();
  for (size_t i = 0; i < bvVenta_.size(); ++i) e.ventas[i] = bvVenta_[i]->isChecked();
  e.nombre = txtNombre_->text();
  e.codigo = txtCodigo_->text();
  e.rif = txtRIF_->text();
  e.ivaGeneral = txtTasa_[0]->text();
  e.ivaReducido = txtTasa_[1]->text();
  e.ivaAdicional = txtTasa_[2]->text();
  e.clave = txtClaveDEF_[0]->text();
  e.claveRepetida = txtClaveDEF_[1]->text();
  const AsistentePrimeraCompania::Aviso a = AsistentePrimeraCompania::Revisar(e);

  // The boxes show what the checks made of them, as leaving them would.
  if (!soloClave_) {
    if (a.control != AsistentePrimeraCompania::Control::Pais &&
        a.control != AsistentePrimeraCompania::Control::Ventas) {
      if (txtNombre_->text() != e.nombre) txtNombre_->setText(e.nombre);
      if (a.control != AsistentePrimeraCompania::Control::Nombre && txtCodigo_->text() != e.codigo)
        txtCodigo_->setText(e.codigo);
      if (txtRIF_->text() != e.rif && !e.rif.isEmpty()) txtRIF_->setText(e.rif);
    }
  }
  if (a.control == AsistentePrimeraCompania::Control::Clave || a.ok()) {
    txtClaveDEF_[0]->setText(e.clave);
    txtClaveDEF_[1]->setText(e.claveRepetida);
  }

  switch (a.control) {
    case AsistentePrimeraCompania::Control::Ninguno: break;
    case AsistentePrimeraCompania::Control::Pais: avisar(cmbPais_, a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::Ventas: avisar(bvVenta_[0], a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::Nombre: avisar(txtNombre_, a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::Codigo: avisar(txtCodigo_, a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::RIF: avisar(txtRIF_, a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::IvaGeneral: avisar(txtTasa_[0], a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::IvaReducido: avisar(txtTasa_[1], a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::IvaAdicional: avisar(txtTasa_[2], a.texto, a.balon); return false;
    case AsistentePrimeraCompania::Control::Clave: avisar(txtClaveDEF_[0], a.texto, a.balon); return false;
  }
  return AsistentePrimeraCompania::GuardarClaveDEF(e.clave);
}

void frmNuevaEmpresa::continuar() {
  if (!Verificar()) return;
  if (!soloClave_) {
    std::array<bool, 3> ventas{};
    for (size_t i = 0; i < bvVenta_.size(); ++i) ventas[i] = bvVenta_[i]->isChecked();
    AsistentePrimeraCompania::AplicarPermisosVentas(db_, ventas);
  }
  olvidarClaves();
  seAcepto_ = true;
  accept();
}

void frmNuevaEmpresa::olvidarClaves() {
  for (QLineEdit* t : txtClaveDEF_) t->clear();
}
