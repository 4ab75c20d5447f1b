/*
 * Builds the seven-page dialog for a patient's clinical record and moves the data between its
 * controls and a FichaClinica. The pages create their controls through texto and lista, which file
 * them by index in txtT_ and cmb_; loading, checking and saving then go through those arrays.
 * CargarForm must come first, since it keeps the two keys that saving, printing and the chart page
 * use. The initial and final chart choices live in inicial_ and final_, and a change to them
 * reaches the database with the next successful GuardarForm. On the chart page, a change of radio
 * button or list row ends in mostrarImagen, which reads the picture, and pintarImagen, which fits
 * it to the space.
 */
#include "clinica/ui/frmClientePacienteHistoria.h"
#include "clinica/ui/TecleoFecha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/FiltroCampos.h"
#include "clinica/AlmacenFichaClinica.h"
#include "clinica/EntornoClinica.h"
#include "clinica/ReportesClinica.h"
#include "clinica/ui/CapturadorPantalla.h"
#include "clinica/ui/VentanasClinica.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"

namespace {

using C = CamposFichaClinica;

// The caption of each free text, in the order of the boxes; the user
// type's description has none (it sits beside the list).
const std::array<const char*, C::kTextos> kEtiquetas = {
    "Ocupación:", "Teléfonos:", "Celular:", "", "EPS:", "Beneficiario:", "Cotizante:", "Motivo Consulta:",
    "Observaciones:",
    // Personal history.
    "Hospitalización:", "Cirugías:", "Cardiopatías:", "Hipertensión:", "Cáncer:", "Enf. Hepáticas:", "Alergias:",
    "Artritis reumatoideas:", "Discrasia sanguínea:", "Diábetes:", "Epilepsia:", "Enf. Dermatológica:",
    "Enf. Gastrointestinal:", "Inmunodeficiencias:", "Enf. Respiratorias:", "Enf. Endocrinas:",
    "Ingesta de Medicamentos:", "Sistema nervioso:", "Embarazo:", "Fiebre reumática:", "Otras (Especifique):",
    "Observaciones:",
    // Physical examination.
    "Presión arterial:", "Temperatura:", "Pulso:", "Respiración:",
    // Oral examination.
    "Labios:", "Lengua:", "Paladar:", "Glándulas:", "Mucosa Oral:", "Encías:", "Oclusión:", "Piso de Boca:",
    "Carrillos:", "Frenillos:", "ATM:", "Maxilares:", "Bruxismo:", "Hábitos:", "Observaciones:",
    // Periodontal examination.
    "Encía:", "Sangrado:", "Movilidad:", "Cálculo:", "Exudado:", "Halitosis:", "Observaciones examen periodontal:",
    // Cranio-mandibular examination.
    "Simetría Facial:", "Comp Labial:", "Perfil:", "Abrasión", "Apiñamiento:", "Diastesmas:", "Normal:", "Erosión:",
    "Tipo de mordida:", "Ruidos Articulares:", "Observaciones examen fís. cra. man.:", "Examen Radiográfico:",
    // Diagnosis and plan.
    "Diagnóstico:", "Plan de Tratamiento:", "Modificaciones:",
};

// Same order as C::Familia(): entry i captions the list at kPrimeraFamilia + i, so entry 3,
// "Artritis:", belongs to cmb_[5]. validar also quotes these captions in its message.
const std::array<const char*, C::kFamilia> kEtiquetasFamilia = {
    "Cáncer:",   "Cardiopatías:", "Enf. Hemorrágicas:",  "Artritis:",     "Diábetes:",      "Epilepsia:",
    "T.B.C.:",   "Alergias:",     "Enf. Dermatológicas:", "Anomalías congénitas:", "Enf. Mentales:", "Toma medicamentos:",
};

// Positions in cmb_ and etiquetas_. Sex comes last on purpose for the loops that stop before
// kSexo: they cover just the lists whose entry 0 is "(Seleccionar)", while entry 0 of the sex list
// is a real answer.
constexpr int kSexo = 14;
constexpr int kEstadoCivil = 0;
constexpr int kTipoUsuario = 1;
constexpr int kPrimeraFamilia = 2;

// Dynamic property that ties a text box or a family list to its column name in CamposFichaClinica.
const char* const kPropiedadColumna = "columna";

QString u8(const char* t) { return QString::fromUtf8(t); }

QLabel* titulo(const char* texto) {
  auto* l = new QLabel(u8(texto));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Label and field pairs laid out in `columnas` columns, filled downwards.
class Rejilla {
 public:
  // `primeraFila` lets a second grid start lower in the same layout, below a heading. The odd
  // layout columns hold the fields and take the spare width; the labels in the even ones keep
  // their own.
  Rejilla(QGridLayout* g, int filas, int columnas, int primeraFila = 0)
      : g_(g), filas_(filas), primeraFila_(primeraFila) {
    for (int c = 0; c < columnas; ++c) g_->setColumnStretch(c * 2 + 1, 1);
  }
  void par(QLabel* etiqueta, QWidget* campo) {
    // With 6 rows, pair 0 goes to row 0, columns 0 and 1; pair 5 to row 5; pair 6 starts again at
    // row 0, columns 2 and 3. Nothing stops more pairs than filas times columnas: they would open
    // further columns without stretch.
    const int fila = primeraFila_ + n_ % filas_, col = (n_ / filas_) * 2;
    if (etiqueta) {
      etiqueta->setBuddy(campo);
      g_->addWidget(etiqueta, fila, col);
    }
    g_->addWidget(campo, fila, col + 1);
    ++n_;
  }

 private:
  QGridLayout* g_;
  int filas_;
  int primeraFila_;
  int n_ = 0;
};

QWidget* conDesplazamiento(QWidget* contenido) {
  auto* s = new QScrollArea;
  s->setWidgetResizable(true);
  s->setFrameShape(QFrame::NoFrame);
  s->setWidget(contenido);
  // The page shows through, as on the pages without scrolling.
  s->viewport()->setAutoFillBackground(false);
  // Must stay after setWidget, which turns the automatic background fill of its widget on.
  contenido->setAutoFillBackground(false);
  return s;
}

}  // namespace

// The order matters: texto uses filtro_, so it exists before construir, and llenarListas fills
// lists that construir has created. Without an environment given, the window makes its own. The
// chart editor is set here and can be replaced afterwards through the public member.
frmClientePacienteHistoria::frmClientePacienteHistoria(clsDB& db, std::shared_ptr<EntornoClinica> entorno,
                                                       QWidget* parent)
    : QDialog(parent), db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {
  setObjectName(QStringLiteral("frmClientePacienteHistoria"));
  abrirOdontograma = &VentanasClinica::AbrirOdontograma;
  filtro_ = new FiltroCampos(this);
  construir();
  llenarListas();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  resize(940, 640);
}

frmClientePacienteHistoria::~frmClientePacienteHistoria() = default;

// --- Layout.

void frmClientePacienteHistoria::construir() {
  setWindowTitle(QStringLiteral("Ficha"));
  auto* raiz = new QVBoxLayout(this);
  tab_ = new QTabWidget;
  tab_->setObjectName(QStringLiteral("TabControl1"));
  // The tabs are added in the order of the Pagina enum; validar and bSiguiente_Click use its
  // values as tab indexes, so a page inserted or moved here must be moved there too.
  tab_->addTab(paginaGenerales(), QStringLiteral("Generales"));
  tab_->addTab(paginaFamilia(), QStringLiteral("Historia familiar"));
  tab_->addTab(paginaPersonal(), QStringLiteral("Historia personal"));
  tab_->addTab(paginaOral(), QStringLiteral("Exam. Oral"));
  tab_->addTab(paginaOtros(), QStringLiteral("Otros Exam."));
  tab_->addTab(paginaDiagnostico(), QStringLiteral("Diag. Plan"));
  tab_->addTab(paginaOdontograma(), QStringLiteral("Odontograma"));
  raiz->addWidget(tab_, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  guardar_ = new QPushButton(QStringLiteral("&Guardar"));
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  emitir_ = new QPushButton(QStringLiteral("&Emitir"));
  emitir_->setObjectName(QStringLiteral("bEmitir"));
  cerrar_ = new QPushButton(QStringLiteral("&Cerrar"));
  cerrar_->setObjectName(QStringLiteral("bCerrar"));
  for (QPushButton* b : {guardar_, emitir_, cerrar_}) {
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in a control
    // that eventFilter does not watch, such as the date, could then press one.
    b->setAutoDefault(false);
    botones->addWidget(b);
  }
  raiz->addLayout(botones);
  connect(guardar_, &QPushButton::clicked, this, &frmClientePacienteHistoria::bGuardar_Click);
  connect(emitir_, &QPushButton::clicked, this, &frmClientePacienteHistoria::bEmitir_Click);
  // Closes without asking: what was not saved is dropped.
  connect(cerrar_, &QPushButton::clicked, this, &QDialog::reject);
}

// Creates text box `i` and files it in txtT_. Every index must be built by some page, because
// leerFicha and GuardarForm go through the whole array without testing for null.
QLineEdit* frmClientePacienteHistoria::texto(int i) {
  auto* t = new QLineEdit;
  const C::Campo& c = C::Textos()[static_cast<size_t>(i)];
  t->setObjectName(QStringLiteral("txtT_%1").arg(i));
  t->setProperty(kPropiedadColumna, QLatin1String(c.columna));
  // The limit holds for setText as well as for typing, so a longer text is cut when it is shown.
  t->setMaxLength(c.ancho);
  filtro_->resaltarAlEntrar(t);
  filtro_->alValidar(t, [](QWidget* caja, bool&) {
    auto* e = static_cast<QLineEdit*>(caja);
    // The box is rewritten only when normalizing changes something, which spares the cursor
    // position and needless change signals.
    const QString n = C::Normalizar(e->text());
    if (n != e->text()) e->setText(n);
  });
  t->installEventFilter(this);
  txtT_[static_cast<size_t>(i)] = t;
  return t;
}

// Creates list `i` and files it in cmb_. The pages pass no entries; llenarListas puts them in once
// all pages exist.
QComboBox* frmClientePacienteHistoria::lista(int i, const QStringList& entradas) {
  auto* c = new QComboBox;
  c->setObjectName(QStringLiteral("cmb_%1").arg(i));
  c->addItems(entradas);
  c->installEventFilter(this);
  if (i >= kPrimeraFamilia && i < kPrimeraFamilia + C::kFamilia)
    c->setProperty(kPropiedadColumna, QLatin1String(C::Familia()[static_cast<size_t>(i - kPrimeraFamilia)]));
  cmb_[static_cast<size_t>(i)] = c;
  return c;
}

// `pagina` is the page the button sits on, not the one it leads to. The last page has none, so the
// values run from 0 to 5, the six places of siguiente_. The button comes back inside a row that
// pushes it to the right.
QWidget* frmClientePacienteHistoria::botonSiguiente(int pagina) {
  auto* b = new QPushButton(QStringLiteral("&Siguiente"));
  b->setObjectName(QStringLiteral("bSiguiente_%1").arg(pagina));
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, [this, pagina] { bSiguiente_Click(pagina); });
  siguiente_[static_cast<size_t>(pagina)] = b;
  auto* fila = new QWidget;
  auto* h = new QHBoxLayout(fila);
  h->setContentsMargins(0, 0, 0, 0);
  h->addStretch(1);
  h->addWidget(b);
  return fila;
}

QWidget* frmClientePacienteHistoria::paginaGenerales() {
  auto* p = new QWidget;
  auto* g = new QGridLayout(p);
  // Eleven pairs in six rows: the first six, from the occupation to the marital status, fill the
  // left half, and the other five the right one. The order of the calls to par is therefore the
  // order on screen.
  Rejilla r(g, 6, 2);
  auto etiqueta = [](int i) { return new QLabel(u8(kEtiquetas[static_cast<size_t>(i)])); };
  r.par(etiqueta(0), texto(0));
  r.par(etiqueta(1), texto(1));
  r.par(etiqueta(2), texto(2));

  // The birth date: the box is checked when the patient has one.
  auto* fechaFila = new QWidget;
  auto* fh = new QHBoxLayout(fechaFila);
  fh->setContentsMargins(0, 0, 0, 0);
  conFecha_ = new QCheckBox;
  conFecha_->setObjectName(QStringLiteral("chkFechaNacimiento"));
  conFecha_->setToolTip(QStringLiteral("Marque para indicar la fecha de nacimiento"));
  fecha_ = new QDateEdit;
  fecha_->setObjectName(QStringLiteral("dtFechaNacimiento"));
  fecha_->setCalendarPopup(true);
  fecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // Blank until the box is ticked; a date typed in it is taken whole.
  new TecleoFecha(fecha_, [this] { return entorno_->FechaHoraServidor().date(); });
  fecha_->setEnabled(false);
  fh->addWidget(conFecha_);
  fh->addWidget(fecha_, 1);
  // The date's minimum stands for "no date". Ticking the box replaces it with the server's today
  // but leaves any other date alone; clearing the box puts the minimum back, so an old date does
  // not return at the next tick.
  connect(conFecha_, &QCheckBox::toggled, this, [this](bool marcada) {
    fecha_->setEnabled(marcada);
    if (marcada && fecha_->date() == fecha_->minimumDate()) fecha_->setDate(entorno_->FechaHoraServidor().date());
    if (!marcada) fecha_->setDate(fecha_->minimumDate());
    if (marcada) fecha_->setFocus(Qt::OtherFocusReason);
  });
  auto* lFecha = new QLabel(QStringLiteral("Fec. Nacimiento:"));
  lFecha->setBuddy(conFecha_);
  r.par(lFecha, fechaFila);

  etiquetas_[kSexo] = new QLabel(QStringLiteral("Sexo:"));
  r.par(etiquetas_[kSexo], lista(kSexo, {}));
  etiquetas_[kEstadoCivil] = new QLabel(QStringLiteral("Estado Civil:"));
  r.par(etiquetas_[kEstadoCivil], lista(kEstadoCivil, {}));
  r.par(etiqueta(7), texto(7));

  etiquetas_[kTipoUsuario] = new QLabel(QStringLiteral("Tipo Usuario:"));
  auto* tipoFila = new QWidget;
  auto* th = new QHBoxLayout(tipoFila);
  th->setContentsMargins(0, 0, 0, 0);
  th->addWidget(lista(kTipoUsuario, {}));
  th->addWidget(texto(3), 1);
  r.par(etiquetas_[kTipoUsuario], tipoFila);
  // par made the whole row the label's buddy; the list itself takes its place.
  etiquetas_[kTipoUsuario]->setBuddy(cmb_[kTipoUsuario]);
  r.par(etiqueta(4), texto(4));
  r.par(etiqueta(5), texto(5));
  r.par(etiqueta(6), texto(6));
  g->setRowStretch(6, 1);
  g->addWidget(botonSiguiente(0), 7, 0, 1, 4);
  return p;
}

QWidget* frmClientePacienteHistoria::paginaFamilia() {
  auto* p = new QWidget;
  auto* g = new QGridLayout(p);
  // Twelve answers fill both halves of rows 0 to 5, which leaves row 6 free for the observations
  // across the full width.
  Rejilla r(g, 6, 2);
  for (int i = 0; i < C::kFamilia; ++i) {
    const int k = kPrimeraFamilia + i;
    etiquetas_[static_cast<size_t>(k)] = new QLabel(u8(kEtiquetasFamilia[static_cast<size_t>(i)]));
    r.par(etiquetas_[static_cast<size_t>(k)], lista(k, {}));
  }
  auto* lObs = new QLabel(u8(kEtiquetas[8]));
  g->addWidget(lObs, 6, 0);
  g->addWidget(texto(8), 6, 1, 1, 3);
  lObs->setBuddy(txtT_[8]);
  g->setRowStretch(7, 1);
  g->addWidget(botonSiguiente(1), 8, 0, 1, 4);
  return p;
}

QWidget* frmClientePacienteHistoria::paginaPersonal() {
  auto* contenido = new QWidget;
  auto* g = new QGridLayout(contenido);
  Rejilla r(g, 11, 2);
  // Texts 9 to 30 are 22 pairs, exactly 11 rows in two halves. The heading can then take row 11
  // and the physical examination rows 12 and 13; another text in this range would need all of
  // those moved down.
  for (int i = 9; i <= 30; ++i) r.par(new QLabel(u8(kEtiquetas[static_cast<size_t>(i)])), texto(i));
  g->addWidget(titulo("Examen físico:"), 11, 0, 1, 4);
  Rejilla fis(g, 2, 2, 12);
  for (int i = 31; i <= 34; ++i) fis.par(new QLabel(u8(kEtiquetas[static_cast<size_t>(i)])), texto(i));
  g->setRowStretch(14, 1);
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(conDesplazamiento(contenido), 1);
  // The button stays outside the scrolling part, so it is in view however far the fields are
  // scrolled.
  v->addWidget(botonSiguiente(2));
  return p;
}

QWidget* frmClientePacienteHistoria::paginaOral() {
  auto* p = new QWidget;
  auto* g = new QGridLayout(p);
  Rejilla r(g, 7, 2);
  for (int i = 35; i <= 48; ++i) r.par(new QLabel(u8(kEtiquetas[static_cast<size_t>(i)])), texto(i));
  auto* l = new QLabel(u8(kEtiquetas[49]));
  g->addWidget(l, 7, 0);
  g->addWidget(texto(49), 7, 1, 1, 3);
  l->setBuddy(txtT_[49]);
  g->setRowStretch(8, 1);
  g->addWidget(botonSiguiente(3), 9, 0, 1, 4);
  return p;
}

QWidget* frmClientePacienteHistoria::paginaOtros() {
  auto* contenido = new QWidget;
  auto* g = new QGridLayout(contenido);
  g->addWidget(titulo("Examen periodontal:"), 0, 0, 1, 4);
  // Rows are shared out by hand: six texts in rows 1 to 3, text 56 in row 4, the next heading in
  // row 5, ten texts in rows 6 to 10, and texts 67 and 68 in rows 11 and 12.
  Rejilla perio(g, 3, 2, 1);
  for (int i = 50; i <= 55; ++i) perio.par(new QLabel(u8(kEtiquetas[static_cast<size_t>(i)])), texto(i));
  auto* l56 = new QLabel(u8(kEtiquetas[56]));
  g->addWidget(l56, 4, 0);
  g->addWidget(texto(56), 4, 1, 1, 3);
  l56->setBuddy(txtT_[56]);
  g->addWidget(titulo("Examen físico craneo mandibular:"), 5, 0, 1, 4);
  Rejilla cra(g, 5, 2, 6);
  for (int i = 57; i <= 66; ++i) cra.par(new QLabel(u8(kEtiquetas[static_cast<size_t>(i)])), texto(i));
  for (int i : {67, 68}) {
    auto* l = new QLabel(u8(kEtiquetas[static_cast<size_t>(i)]));
    const int fila = i == 67 ? 11 : 12;
    g->addWidget(l, fila, 0);
    g->addWidget(texto(i), fila, 1, 1, 3);
    l->setBuddy(txtT_[static_cast<size_t>(i)]);
  }
  g->setRowStretch(13, 1);
  auto* p = new QWidget;
  auto* v = new QVBoxLayout(p);
  v->addWidget(conDesplazamiento(contenido), 1);
  v->addWidget(botonSiguiente(4));
  return p;
}

QWidget* frmClientePacienteHistoria::paginaDiagnostico() {
  auto* p = new QWidget;
  auto* g = new QGridLayout(p);
  g->setColumnStretch(1, 1);
  for (int i = 69; i <= 71; ++i) {
    auto* l = new QLabel(u8(kEtiquetas[static_cast<size_t>(i)]));
    g->addWidget(l, i - 69, 0);
    g->addWidget(texto(i), i - 69, 1);
    l->setBuddy(txtT_[static_cast<size_t>(i)]);
  }
  g->setRowStretch(3, 1);
  g->addWidget(botonSiguiente(5), 4, 0, 1, 2);
  return p;
}

QWidget* frmClientePacienteHistoria::paginaOdontograma() {
  auto* p = new QWidget;
  auto* h = new QHBoxLayout(p);
  auto* izquierda = new QVBoxLayout;
  opcion_[0] = new QRadioButton(QStringLiteral("Odontograma &Inicial"));
  opcion_[0]->setObjectName(QStringLiteral("rbOdontoGrama_0"));
  opcion_[1] = new QRadioButton(QStringLiteral("Odontograma &Final"));
  opcion_[1]->setObjectName(QStringLiteral("rbOdontoGrama_1"));
  // Done before the signals are connected, because mostrarEleccion needs the list and the button
  // that are created further down.
  opcion_[0]->setChecked(true);
  izquierda->addWidget(opcion_[0]);
  izquierda->addWidget(opcion_[1]);
  versiones_ = new QListWidget;
  versiones_->setObjectName(QStringLiteral("liOdontograma"));
  versiones_->setSelectionMode(QAbstractItemView::SingleSelection);
  versiones_->setUniformItemSizes(true);
  izquierda->addWidget(versiones_, 1);
  odontograma_[0] = new QPushButton(QStringLiteral("&Abrir odontograma"));
  odontograma_[0]->setObjectName(QStringLiteral("bOdontograma_0"));
  odontograma_[1] = new QPushButton(QStringLiteral("Establecer como &Inicial"));
  odontograma_[1]->setObjectName(QStringLiteral("bOdontograma_1"));
  for (QPushButton* b : odontograma_) {
    b->setAutoDefault(false);
    izquierda->addWidget(b);
  }
  h->addLayout(izquierda, 3);
  imagenVista_ = new QLabel;
  imagenVista_->setObjectName(QStringLiteral("pbOdontograma"));
  imagenVista_->setAlignment(Qt::AlignCenter);
  imagenVista_->setFrameShape(QFrame::StyledPanel);
  imagenVista_->setMinimumSize(320, 240);
  // With Ignored, the size of the pixmap does not count in the layout. Otherwise a large picture
  // would push the window wider, and the picture is itself scaled to the room the label gets.
  imagenVista_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  h->addWidget(imagenVista_, 5);

  // The two radio buttons exclude each other, so the first one toggles whichever of them is
  // clicked; connecting the second too would do the work twice.
  connect(opcion_[0], &QRadioButton::toggled, this, [this] { mostrarEleccion(); });
  // Both signals are needed because versionElegida looks at the current row and at the selection,
  // and either can change without the other.
  connect(versiones_, &QListWidget::currentRowChanged, this, [this] { mostrarImagen(); });
  connect(versiones_, &QListWidget::itemSelectionChanged, this, [this] { mostrarImagen(); });
  connect(odontograma_[0], &QPushButton::clicked, this, &frmClientePacienteHistoria::bAbrirOdontograma_Click);
  connect(odontograma_[1], &QPushButton::clicked, this, &frmClientePacienteHistoria::bEstablecerOdontograma_Click);
  return p;
}

void frmClientePacienteHistoria::llenarListas() {
  cmb_[kSexo]->clear();
  // The index is the stored value: 0 for Femenino, 1 for Masculino. There is no "(Seleccionar)"
  // here, so a record without a patient row shows Femenino and validar does not ask.
  cmb_[kSexo]->addItems({QStringLiteral("Femenino"), QStringLiteral("Masculino")});
  cmb_[kSexo]->setCurrentIndex(0);
  const QString elegir = QStringLiteral("(Seleccionar)");
  cmb_[kEstadoCivil]->clear();
  cmb_[kEstadoCivil]->addItems({elegir, QStringLiteral("Soltero(a)"), QStringLiteral("Casado(a)"),
                                QStringLiteral("Divorciado(a)"), QStringLiteral("Viudo(a)")});
  cmb_[kTipoUsuario]->clear();
  cmb_[kTipoUsuario]->addItems(
      {elegir, QStringLiteral("Particular"), QStringLiteral("Subsidiado"), QStringLiteral("Otro (Especificar)")});
  for (int i = kPrimeraFamilia; i < kPrimeraFamilia + C::kFamilia; ++i) {
    QComboBox* c = cmb_[static_cast<size_t>(i)];
    c->clear();
    // mostrarFicha picks these entries by position (1 yes, 2 no, 3 unknown), while leerFicha
    // compares the texts "Si" and "No". A change in order or wording must be made in those methods
    // too.
    c->addItems({elegir, QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("No sabe")});
  }
  for (int i = 0; i < kSexo; ++i) cmb_[static_cast<size_t>(i)]->setCurrentIndex(0);
}

// --- Keys and focus.

bool frmClientePacienteHistoria::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter moves on to the next control, as Tab does, in the text boxes and lists that installed
    // this filter. With a modifier held, the key takes its usual course.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      auto* w = qobject_cast<QWidget*>(o);
      if (auto* t = qobject_cast<QLineEdit*>(o)) t->setText(C::Normalizar(t->text()));
      int tecla = 13;
      ZelC_FuncionesControles::EnterComoTab(tecla, w);
      // The key stops here; passed on, it could reach the dialog and press a default button.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmClientePacienteHistoria::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The picture is scaled again from the full image already in memory, without another read from
  // the database.
  pintarImagen();
}

// --- Load.

bool frmClientePacienteHistoria::CargarForm(const QString& idCliente, const QString& idPaciente) {
  // The keys are kept before the read, since llenarVersiones and later saves take them from the
  // members. They stay set even when the load fails.
  idCliente_ = idCliente;
  idPaciente_ = idPaciente;
  // The patient's key is shown as it is: a "[*]" in it is no placeholder.
  setWindowTitle(QStringLiteral("Ficha ") + QString(idPaciente).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
  FichaClinica f;
  if (!AlmacenFichaClinica(db_).Cargar(idCliente, idPaciente, f)) {
    // Read at once, before another use of the connection can replace the error.
    const QString error = db_.UltimoError().text().trimmed();
    avisar(QStringLiteral("No se pudo leer la ficha clínica del paciente.") +
               (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
           vb::Exclamation);
    return false;
  }
  // mostrarFicha goes first: it sets inicial_ and final_, and llenarVersiones ends by selecting
  // the version that matches one of them.
  mostrarFicha(f);
  llenarVersiones();
  return true;
}

// Copies to the controls only the parts whose row exists; the others are left as they stand. For a
// new patient the lists thus stay at "(Seleccionar)", and validar makes the user answer them
// before the first save.
void frmClientePacienteHistoria::mostrarFicha(const FichaClinica& f) {
  if (f.ExistePaciente) {
    cmb_[kSexo]->setCurrentIndex(f.Sexo == 1 ? 1 : 0);
    if (f.FechaNacimiento) {
      // Ticking the box may put today in the date for a moment; the patient's own date then
      // replaces it.
      conFecha_->setChecked(true);
      fecha_->setDate(*f.FechaNacimiento);
    } else {
      conFecha_->setChecked(false);
    }
  }
  const auto& textos = C::Textos();
  for (size_t i = 0; i < textos.size(); ++i)
    if (f.ExisteFila[static_cast<size_t>(textos[i].tabla)]) txtT_[i]->setText(f.Textos[i]);
  // A list shows a stored text only when it is one of its entries.
  auto elegirTexto = [](QComboBox* c, const QString& t) {
    // findText gives -1 for a text that is not among the entries. The list then keeps its entry,
    // normally "(Seleccionar)", and the user has to choose before saving.
    const int i = c->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) c->setCurrentIndex(i);
  };
  if (f.ExisteFila[C::DatosPersonales]) elegirTexto(cmb_[kEstadoCivil], f.EstadoCivil);
  if (f.ExisteFila[C::HistoriaMedica]) {
    elegirTexto(cmb_[kTipoUsuario], f.TipoUsuario);
    for (size_t i = 0; i < f.Familia.size(); ++i) {
      const std::optional<bool>& r = f.Familia[i];
      // An empty stored answer becomes "No sabe" (3), true "Si" (1) and false "No" (2). leerFicha
      // turns "No sabe" back into an empty value, so the three survive a load and a save.
      cmb_[kPrimeraFamilia + i]->setCurrentIndex(!r ? 3 : (*r ? 1 : 2));
    }
  }
  if (f.ExisteFila[C::HistoriaOdontologica]) {
    inicial_ = f.OdontogramaInicial;
    final_ = f.OdontogramaFinal;
  }
}

// --- Save.

FichaClinica frmClientePacienteHistoria::leerFicha() const {
  // The reverse of mostrarFicha. Call it after validar: before that, a marital status or user type
  // not yet chosen would be read as the text "(Seleccionar)". The existence flags are not filled
  // in.
  FichaClinica f;
  for (size_t i = 0; i < txtT_.size(); ++i) f.Textos[i] = txtT_[i]->text();
  f.EstadoCivil = cmb_[kEstadoCivil]->currentText();
  f.TipoUsuario = cmb_[kTipoUsuario]->currentText();
  for (size_t i = 0; i < f.Familia.size(); ++i) {
    const QString t = cmb_[kPrimeraFamilia + i]->currentText();
    if (t == QStringLiteral("Si"))
      f.Familia[i] = true;
    else if (t == QStringLiteral("No"))
      f.Familia[i] = false;
  }
  f.Sexo = cmb_[kSexo]->currentIndex() == 1 ? 1 : 0;
  // Both tests count: a ticked box whose date is still the minimum gives no birth date either.
  if (conFecha_->isChecked() && fecha_->date() != fecha_->minimumDate()) f.FechaNacimiento = fecha_->date();
  f.OdontogramaInicial = inicial_;
  f.OdontogramaFinal = final_;
  return f;
}

// Stops at the first unanswered list, in index order: marital status, user type, then the family
// answers. The sex list is left out, as each of its entries is an answer.
bool frmClientePacienteHistoria::validar() {
  for (int i = 0; i < kSexo; ++i) {
    QComboBox* c = cmb_[static_cast<size_t>(i)];
    if (c->currentIndex() > 0) continue;
    avisar(QStringLiteral("Debe seleccionar un valor en el campo \"") + etiquetas_[static_cast<size_t>(i)]->text() +
               u'"',
           vb::Exclamation);
    // The page is brought forward before the focus is set, since a control on a hidden page cannot
    // take it. For index 5 that is the family page; for 0 or 1, the general one.
    tab_->setCurrentIndex(i < kPrimeraFamilia ? Generales : HistoriaFamiliar);
    c->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

bool frmClientePacienteHistoria::GuardarForm() {
  if (!validar()) return false;
  // Saving by shortcut may leave the focus in a box whose own check on leaving has not run.
  // Normalizing all boxes here also shows the user the very text that is saved.
  for (QLineEdit* t : txtT_) {
    const QString n = C::Normalizar(t->text());
    if (n != t->text()) t->setText(n);
  }
  if (!AlmacenFichaClinica(db_).Guardar(idCliente_, idPaciente_, leerFicha())) {
    const QString error = db_.UltimoError().text().trimmed();
    avisar(QStringLiteral("No se pudo guardar la ficha clínica; no se guardó ningún dato.") +
               (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
           vb::Exclamation);
    return false;
  }
  // Set after a successful write and not cleared by a later failed one: it tells whether any save
  // of this window succeeded.
  guardado_ = true;
  return true;
}

void frmClientePacienteHistoria::bGuardar_Click() {
  if (GuardarForm()) avisar(QStringLiteral("Datos guardados con éxito"), vb::Information);
}

// The report receives just the two keys, not what is on screen, so the record is saved first. If
// the check or the save fails, the user has been told and nothing is printed.
void frmClientePacienteHistoria::bEmitir_Click() {
  if (!GuardarForm()) return;
  ReportesClinica::ImprimirHistoriaClinica(idCliente_, idPaciente_);
}

void frmClientePacienteHistoria::avisar(const QString& texto, int estilo) {
  ServicioMensajes::MsgBox(texto, estilo, entorno_->NombreProducto());
}

// --- Pages.

void frmClientePacienteHistoria::bSiguiente_Click(int pagina) {
  // Looks for the first enabled page after `pagina`: from page 2 with page 3 disabled it goes to
  // page 4. When none is left, nothing happens.
  for (int p = pagina + 1; p < tab_->count(); ++p) {
    if (!tab_->isTabEnabled(p)) continue;
    tab_->setCurrentIndex(p);
    QWidget* primero = nullptr;
    switch (p) {
      case HistoriaFamiliar:
        primero = cmb_[kPrimeraFamilia];
        break;
      case HistoriaPersonal:
        primero = txtT_[9];
        break;
      case ExamOral:
        primero = txtT_[35];
        break;
      case OtrosExam:
        primero = txtT_[50];
        break;
      case DiagPlan:
        primero = txtT_[69];
        break;
      case Odontograma:
        // Focus goes to the checked option, so that arriving on the page does not change the
        // choice between initial and final.
        primero = opcion_[1]->isChecked()   ? static_cast<QWidget*>(opcion_[1])
                  : opcion_[0]->isChecked() ? static_cast<QWidget*>(opcion_[0])
                                            : static_cast<QWidget*>(versiones_);
        break;
      default:
        break;
    }
    if (primero) primero->setFocus(Qt::TabFocusReason);
    return;
  }
}

// --- The chart page.

void frmClientePacienteHistoria::llenarVersiones() {
  {
    // Clearing and filling the list would otherwise call mostrarImagen, with its database read,
    // for passing states. The blocker ends with this block, and mostrarEleccion then refreshes the
    // picture once.
    const QSignalBlocker b(versiones_);
    versiones_->clear();
    std::vector<VersionOdontograma> vs;
    AlmacenFichaClinica(db_).Versiones(idCliente_, idPaciente_, vs);
    const QString mascara = entorno_->MascaraFecha();
    for (const VersionOdontograma& v : vs) {
      // The author's name is shown as stored, never as markup.
      auto* it = new QListWidgetItem(QStringLiteral("Versión ") +
                                     (v.Fecha.isValid() ? FormatoValores::formatear(v.Fecha, mascara) : QString()) +
                                     QStringLiteral(" por ") + v.RealizadoPor);
      it->setToolTip(it->text());
      // The id travels with the row: mostrarEleccion and versionElegida work with it, never with
      // the row number, which may change at the next fill.
      it->setData(Qt::UserRole, v.idOdontograma);
      versiones_->addItem(it);
    }
    versiones_->setCurrentRow(-1);
    versiones_->clearSelection();
  }
  mostrarEleccion();
}

// Selects in the list the version held as initial or final, whichever option is checked, and shows
// its picture. A row the user had picked without establishing it loses its selection here.
void frmClientePacienteHistoria::mostrarEleccion() {
  const bool esFinal = opcion_[1]->isChecked();
  odontograma_[1]->setText(esFinal ? QStringLiteral("Establecer como &Final") : QStringLiteral("Establecer como &Inicial"));
  const qint32 id = esFinal ? final_ : inicial_;
  // Stays -1 when no chart is set or its version is not in the list; then no row is selected and
  // the picture is empty.
  int fila = -1;
  if (id >= 1)
    for (int i = 0; i < versiones_->count(); ++i)
      if (versiones_->item(i)->data(Qt::UserRole).toInt() == id) fila = i;
  {
    const QSignalBlocker b(versiones_);
    versiones_->clearSelection();
    versiones_->setCurrentRow(fila);
  }
  mostrarImagen();
}

// The chosen version's id, or 0 for none. An item can be current without being selected, for
// example after clearSelection, and such a row does not count as chosen.
qint32 frmClientePacienteHistoria::versionElegida() const {
  const QListWidgetItem* it = versiones_->currentItem();
  return it && it->isSelected() ? it->data(Qt::UserRole).toInt() : 0;
}

void frmClientePacienteHistoria::mostrarImagen() {
  const qint32 id = versionElegida();
  // Emptied first, so the previous version's picture is gone when nothing is chosen.
  imagen_ = QImage();
  if (id > 0)
    CapturadorPantalla::CargarImagenDesdeBLOB(db_, imagen_, AlmacenFichaClinica::ConsultaImagen(), {id},
                                              QStringLiteral("Imagen"));
  pintarImagen();
}

void frmClientePacienteHistoria::pintarImagen() {
  if (!imagenVista_) return;
  if (imagen_.isNull()) {
    imagenVista_->clear();
    return;
  }
  // The room inside the frame. A larger picture is reduced with its proportions kept, 1000 x 500
  // in 400 x 300 becoming 400 x 200; a smaller one is shown at its own size. Scaling starts from
  // imagen_, so repeated resizing does not wear the picture down.
  const QSize espacio = imagenVista_->contentsRect().size();
  QImage vista = imagen_;
  if (espacio.width() > 0 && espacio.height() > 0 &&
      (imagen_.width() > espacio.width() || imagen_.height() > espacio.height()))
    vista = imagen_.scaled(espacio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  imagenVista_->setPixmap(QPixmap::fromImage(vista));
}

void frmClientePacienteHistoria::bAbrirOdontograma_Click() {
  const qint32 elegido = versionElegida();
  // With no version chosen the editor gets 0. An empty abrirOdontograma counts as no chart opened.
  const qint32 abierto = abrirOdontograma ? abrirOdontograma(idCliente_, idPaciente_, elegido, this) : 0;
  // The editor may have added versions, so the list is read again whatever it returned. This also
  // puts the selection back on the established chart.
  llenarVersiones();
  // A first chart becomes the initial one by itself: one version in the list, none established,
  // and a chart held by the editor. The list was selected while inicial_ was still 0, hence the
  // second mostrarEleccion. The choice is only in memory until the user saves.
  if (versiones_->count() == 1 && inicial_ < 1 && abierto > 0) {
    inicial_ = abierto;
    mostrarEleccion();
    avisar(QStringLiteral("Odontograma establecido como inicial. Haga clic en \"Guardar\" para guardar los cambios"),
           vb::Information);
  }
}

void frmClientePacienteHistoria::bEstablecerOdontograma_Click() {
  const qint32 id = versionElegida();
  if (id < 1) {
    avisar(QStringLiteral("Favor seleccione primero un odontograma de la lista"), vb::Exclamation);
    return;
  }
  // Changes only the member; GuardarForm writes it with the rest of the record. The row is already
  // selected and its picture shown, so nothing needs refreshing.
  if (opcion_[1]->isChecked())
    final_ = id;
  else
    inicial_ = id;
  avisar(QStringLiteral("Odontograma seleccionado con éxito"), vb::Question);
}
