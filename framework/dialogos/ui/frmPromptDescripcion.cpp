#include "dialogos/ui/frmPromptDescripcion.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "dialogos/TextoDescripcion.h"
#include "dialogos/TextosPredefinidos.h"
#include "dialogos/ui/PresentacionModal.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/ventanas/IconosForm.h"
#include "TecladoTouch.h"
#include "FabricaTecladoTouch.h"

namespace {
const QString kProducto = QStringLiteral("Velmora");

// Shift and nothing else (the key pad's flag does not count).
bool soloShift(Qt::KeyboardModifiers m) { return (m & ~Qt::KeypadModifier) == Qt::ShiftModifier; }
}  // namespace

frmPromptDescripcion::frmPromptDescripcion(QWidget* parent, clsDB* db)
    : QDialog(parent), teclado_(Servicio<FabricaTecladoTouch>()->Crear()), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmPromptDescripcion"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(TablaCadenas::zelVuzazir().texto(kCadenaTitulo));
  setFont(QFont(QStringLiteral("Calibri"), 9));

  txt_ = new QPlainTextEdit(this);
  txt_->setObjectName(QStringLiteral("txtDescripcionAlternativa"));
  QFont f(QStringLiteral("Courier New"), 10);
  f.setStyleHint(QFont::Monospace);
  txt_->setFont(f);
  txt_->setTabChangesFocus(false);
  txt_->installEventFilter(this);
  lblMaximo_ = new QLabel(this);
  lblMaximo_->setObjectName(QStringLiteral("Label1"));
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("Command1"));
  bCerrar_->setAutoDefault(false);
  bCerrar_->installEventFilter(this);
  pbTeclado_ = new QWidget(this);
  pbTeclado_->setObjectName(QStringLiteral("pbTeclado"));
  pbTeclado_->hide();

  auto* pie = new QHBoxLayout;
  pie->addWidget(lblMaximo_, 1);
  pie->addWidget(bCerrar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(txt_, 1);
  raiz->addLayout(pie);
  raiz->addWidget(pbTeclado_);
  // 7755 x 3345 twips as designed.
  resize(517, 223);

  connect(bCerrar_, &QPushButton::clicked, this, &frmPromptDescripcion::Cerrar);
  connect(txt_, &QPlainTextEdit::textChanged, this, &frmPromptDescripcion::alCambiarTexto);
}

frmPromptDescripcion::~frmPromptDescripcion() = default;

void frmPromptDescripcion::PrepararForm(const QString& NuevaDescripcion, const QString& NuevoTitulo,
                                        qint32 MaximoCaracteres) {
  ciclo_.Reiniciar();
  setWindowTitle(NuevoTitulo.isEmpty() ? TablaCadenas::zelVuzazir().texto(kCadenaTitulo) : NuevoTitulo);
  maximo_ = std::max(MaximoCaracteres, 0);
  lblMaximo_->setText(maximo_ > 0 ? QStringLiteral("Máximo %1 caracteres.").arg(maximo_) : QString());
  ponerTexto(NuevaDescripcion);
  inicial_ = NuevaDescripcion;
  txt_->selectAll();
  teclasBloqueadas_ = true;
}

void frmPromptDescripcion::ActivarTouch() {
  if (teclado_->Preparar(this, false, nullptr)) return;
  QFont f = txt_->font();
  f.setPointSize(14);
  txt_->setFont(f);
}

bool frmPromptDescripcion::Modificado() const { return Texto() != inicial_; }

QString frmPromptDescripcion::Texto() const { return txt_->toPlainText(); }

QString frmPromptDescripcion::TextoAlCerrar(const QString& texto) { return TextoDescripcion::TextoAlCerrar(texto); }

QString frmPromptDescripcion::PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                               QWidget* dueno, bool touch, bool* modificado, clsDB* db) {
  frmPromptDescripcion ventana(dueno, db);
  ventana.PrepararForm(texto, titulo, maximoCaracteres);
  if (touch) ventana.ActivarTouch();
  PresentacionModal::Mostrar(ventana);
  if (modificado) *modificado = ventana.Modificado();
  return ventana.Texto();
}

void frmPromptDescripcion::ponerTexto(const QString& texto) {
  // Text put in by the window is shown whole; the limit only stops typing.
  programatico_ = true;
  txt_->setPlainText(texto);
  programatico_ = false;
  previo_ = texto;
}

void frmPromptDescripcion::alCambiarTexto() {
  if (programatico_) return;
  const QString actual = txt_->toPlainText();
  if (maximo_ > 0 && actual.size() > maximo_ && actual.size() > previo_.size()) {
    const int insertado = static_cast<int>(actual.size() - previo_.size());
    const int posicion = std::max(0, txt_->textCursor().position() - insertado);
    ponerTexto(previo_);
    QTextCursor c = txt_->textCursor();
    c.setPosition(std::min(posicion, static_cast<int>(previo_.size())));
    txt_->setTextCursor(c);
    return;
  }
  previo_ = actual;
}

void frmPromptDescripcion::Cerrar() {
  const QString limpio = TextoAlCerrar(txt_->toPlainText());
  if (limpio != txt_->toPlainText()) ponerTexto(limpio);
  cerrando_ = true;
  QDialog::accept();
  cerrando_ = false;
}

void frmPromptDescripcion::closeEvent(QCloseEvent* e) {
  if (!cerrando_) Cerrar();
  e->accept();
}

void frmPromptDescripcion::cicloMayusculas() {
  const QString texto = txt_->toPlainText();
  if (texto.isEmpty()) return;
  const QTextCursor antes = txt_->textCursor();
  const int ancla = antes.anchor();
  const int posicion = antes.position();
  const QString nuevo = ciclo_.Aplicar(texto);
  ponerTexto(nuevo);
  QTextCursor c = txt_->textCursor();
  const int largo = static_cast<int>(nuevo.size());
  c.setPosition(std::min(ancla, largo));
  c.setPosition(std::min(posicion, largo), QTextCursor::KeepAnchor);
  txt_->setTextCursor(c);
}

void frmPromptDescripcion::saltarMarcador() {
  const QString texto = txt_->toPlainText();
  if (texto.isEmpty()) return;
  const int inicio = TextoDescripcion::BuscarMarcador(texto, txt_->textCursor().selectionStart());
  if (inicio < 0) {
    CamposFormulario::pitar();
    return;
  }
  QTextCursor c = txt_->textCursor();
  c.setPosition(inicio);
  c.setPosition(inicio + 2, QTextCursor::KeepAnchor);
  txt_->setTextCursor(c);
}

void frmPromptDescripcion::cargarPredefinido(int tecla) {
  QString texto;
  switch (TextosPredefinidos::Cargar(db_, tecla, texto)) {
    case TextosPredefinidos::Carga::NoExiste:
      CamposFormulario::pitar();
      return;
    case TextosPredefinidos::Carga::Vacio:
      return;
    case TextosPredefinidos::Carga::Cargado:
      break;
  }
  ponerTexto(texto);
  QTextCursor c = txt_->textCursor();
  c.setPosition(0);
  txt_->setTextCursor(c);
  saltarMarcador();
}

void frmPromptDescripcion::guardarPredefinido(int tecla) {
  if (!TextosPredefinidos::Guardar(db_, tecla, txt_->toPlainText())) {
    CamposFormulario::pitar();
    return;
  }
  ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaTextoGuardado) + QString::number(tecla),
                           vb::OKOnly | vb::Information, kProducto);
}

bool frmPromptDescripcion::teclaSoltada(int tecla, Qt::KeyboardModifiers modificadores) {
  const bool shift = soloShift(modificadores);
  if (tecla >= Qt::Key_F5 && tecla <= Qt::Key_F12) {
    const int n = 5 + (tecla - Qt::Key_F5);
    if (shift) guardarPredefinido(n);
    else cargarPredefinido(n);
    return true;
  }
  if (tecla == Qt::Key_F3) {
    if (!shift) cicloMayusculas();
    return true;
  }
  if (tecla == Qt::Key_Escape) {
    if (!shift) Cerrar();
    return true;
  }
  return false;
}

bool frmPromptDescripcion::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::FocusIn:
      if (o == txt_) {
        if (teclado_->RegistrarFoco(txt_, 0, true)) {
          teclasBloqueadas_ = false;
          txt_->selectAll();
        }
      } else if (o == bCerrar_) {
        teclado_->RegistrarFoco(bCerrar_, 0, true);
      }
      break;
    case QEvent::KeyRelease: {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->isAutoRepeat() || teclasBloqueadas_) break;
      if (teclaSoltada(k->key(), k->modifiers())) return true;
      break;
    }
    case QEvent::KeyPress: {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Escape) {
        bCerrar_->click();
        return true;
      }
      if (o != txt_) break;
      if (k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        saltarMarcador();
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        const QTextCursor c = txt_->textCursor();
        const int largo = static_cast<int>(txt_->toPlainText().size());
        const bool todoSeleccionado = c.selectionStart() == 0 && c.selectionEnd() == largo;
        // Enter closes when there is nothing to keep of the old text; otherwise
        // it breaks the line.
        if (largo == 0 || todoSeleccionado) {
          Cerrar();
          return true;
        }
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}
