/*
 * Shows the options window and moves settings between its pages and the stores of the context. A
 * fixed table links tree entries to page numbers, and the factory supplies the page for each
 * number. The constructor settles the rights first, then builds the widgets, the tree and the
 * pages, and finally loads them. Loading marks each page in cargadas_, and a save touches only
 * marked pages. Every step that can fail runs through paso, which shows the error and stops the
 * sequence.
 */
#include "opciones/ui/frmOpciones.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

#include "clsZelVuzazir.h"
#include "errores/ErrorVB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/CambiosOpciones.h"
#include "opciones/ui/RegistroPaginasOpciones.h"
#include "ServiciosSeguridad.h"
#include "companias/ImpuestosPais.h"
#include "companias/TextosPais.h"
#include "opciones/ui/PaginaAlicuotaIVA.h"
#include "texto/TablaCadenas.h"

namespace {
// One tree entry. pagina is -1 for a group, and padre is the number of another entry, not of a
// page, with 0 for the top level. Entry 12, for example, is {6, 4, ...}: it shows page 6 and hangs
// under entry 4.
struct Categoria {
  int pagina;
  int padre;
  const char16_t* texto;  // digits only: a string-table id
};

// Entry n is kCategorias[n - 1].
constexpr Categoria kCategorias[frmOpciones::kNumeroCategorias] = {
    {-1, 0, u"37214"}, {1, 1, u"35380"},  {10, 1, u"37217"}, {-1, 0, u"37215"},
    {3, 1, u"35598"},  {-1, 1, u"36708"}, {2, 6, u"35477"},  {9, 6, u"37213"},
    {4, 6, u"36709"},  {7, 6, u"37211"},  {5, 1, u"36957"},  {6, 4, u"Servidor VelmoraCloud"},
    {12, 4, u"Emisión de documentos"},    {11, 4, u"Servicios"}, {8, 4, u"37212"},
    {13, 4, u"Cuenta Administrativa"},    {14, 4, u"Alícuota IVA"}, {15, 4, u"Imagen de la Empresa"},
    {16, 4, u"Envío de e-mail"},
};

// Both the validation and the writing follow this order. Pages 13, 14 and 16 are absent, so
// GuardarPagina(14) validates and writes no page and goes straight to the station's caps.
constexpr int kOrdenGuardar[] = {12, 10, 7, 9, 1, 2, 4, 3, 5, 6, 8, 11, 15};
// Pages 13, 14 and 16 act at once from their buttons; they are loaded last.
constexpr int kOrdenCargar[] = {15, 7, 12, 10, 1, 9, 2, 4, 3, 5, 6, 8, 11, 13, 14, 16};

const QString kTitulo = QStringLiteral("Opciones del Sistema");
constexpr int kCadenaSinPermisoEdicion = 90701;
constexpr int kCadenaPaginaNoDisponible = 90702;

// Callers that must show something test the result for empty and fall back to a fixed text.
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// Entries count from 1, so this check must come before any kCategorias[entrada - 1].
bool valida(int entrada) { return entrada >= 1 && entrada <= frmOpciones::kNumeroCategorias; }
}  // namespace

QString frmOpciones::TextoCategoria(int entrada) {
  if (!valida(entrada)) return {};
  // The rates' page is named after the company country's tax.
  if (kCategorias[entrada - 1].pagina == PaginaAlicuotaIVA::kPagina)
    return QStringLiteral("Alícuota ") + ImpuestosPais::SiglasFilas(TextosPais::PaisCompania());
  // Text that parses whole as a number is looked up in the string table; anything else is shown as
  // written. So "37214" becomes the table's text 37214, while "Servicios" stays as it is.
  const QString t = QString::fromUtf16(kCategorias[entrada - 1].texto);
  bool numero = false;
  const int id = t.toInt(&numero);
  return numero ? cadena(id) : t;
}

// An invalid entry gives -1, the same answer as a group, so callers need a single test for "no
// page".
int frmOpciones::PaginaCategoria(int entrada) { return valida(entrada) ? kCategorias[entrada - 1].pagina : -1; }
int frmOpciones::PadreCategoria(int entrada) { return valida(entrada) ? kCategorias[entrada - 1].padre : 0; }

// Pages without a topic of their own get 0.
int frmOpciones::AyudaPagina(int pagina) {
  switch (pagina) {
    case 2: return 1024;
    case 7: return 1058;
    case 10: return 1045;
    default: return 0;
  }
}

// The order matters: the rights decide whether controls are enabled, and the context must be
// complete before the pages receive it in CargarPagina.
frmOpciones::frmOpciones(const ContextoOpciones& contexto, QWidget* parent) : QDialog(parent), contexto_(contexto) {
  setObjectName(QStringLiteral("frmOpciones"));
  // The caption's string id is the same number as the right to open the window.
  const QString caption = cadena(kPermisoVentana);
  setWindowTitle(caption.isEmpty() ? kTitulo : caption);
  setModal(true);
  DejarRegistro = false;

  // Holding the shared pointer keeps the service alive while the reference below is in use.
  const std::shared_ptr<ServiciosSeguridad> seguridadVivo = Servicio<ServiciosSeguridad>();
  ServiciosSeguridad& seguridad = *seguridadVivo;
  permisoOK_ = seguridad.VerificarPermiso(kPermisoVentana, QString(), QString(), false, false);
  // Editing is only ever granted together with opening.
  permitirEdicion_ = permisoOK_ && seguridad.VerificarPermiso(kPermisoEdicion, QString(), QString(), false, false);
  PermitirAgregar = PermitirEliminar = permitirEdicion_;

  contexto_.permitirEdicion = permitirEdicion_;
  contexto_.tituloVentana = windowTitle();
  // Lets a page ask for a save through the context. The callback holds this, so a copy of the
  // context must not call it once the window is gone.
  contexto_.guardarPagina = [this](int p) { return GuardarPagina(p); };

  construirVentana();
  // Without the right the window keeps its frame but has no nodes or pages, so pagina() and
  // nodoCategoria() return nullptr.
  if (!permisoOK_) return;
  DefinirCategorias();
  crearPaginas();
  CargarPagina(0);
}

frmOpciones::~frmOpciones() = default;

// Runs even when opening was refused. It needs permitirEdicion_ and the window title to be set
// already.
void frmOpciones::construirVentana() {
  auto* raiz = new QHBoxLayout(this);
  auto* izquierda = new QVBoxLayout;
  auto* encabezado = new QLabel(QStringLiteral("Opciones de Velmora"), this);
  encabezado->setObjectName(QStringLiteral("lblEncabezado"));
  QFont f = encabezado->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.3);
  encabezado->setFont(f);
  tvOpciones = new QTreeWidget(this);
  tvOpciones->setObjectName(QStringLiteral("tvOpciones"));
  tvOpciones->setHeaderHidden(true);
  tvOpciones->setMinimumWidth(200);
  izquierda->addWidget(encabezado);
  izquierda->addWidget(tvOpciones, 1);

  auto* derecha = new QVBoxLayout;
  lblTituloCategoria = new QLabel(windowTitle(), this);
  lblTituloCategoria->setObjectName(QStringLiteral("lblTituloCategoria"));
  lblTituloCategoria->setFont(f);
  pbO = new QStackedWidget(this);
  pbO->setObjectName(QStringLiteral("pbO"));
  bGuardar = new QPushButton(QStringLiteral("&Guardar Opciones"), this);
  bGuardar->setObjectName(QStringLiteral("bGuardar"));
  // In a dialog, Enter presses an auto-default button; turning that off keeps Enter in a page's
  // field from starting a save.
  bGuardar->setAutoDefault(false);
  bGuardar->setEnabled(permitirEdicion_);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bGuardar);
  derecha->addWidget(lblTituloCategoria);
  derecha->addWidget(pbO, 1);
  derecha->addLayout(botones);

  raiz->addLayout(izquierda);
  raiz->addLayout(derecha, 1);
  resize(900, 600);

  // The first signal also covers the keyboard and the jump GuardarPagina makes to a refused page.
  // The second covers a click on the node that is already current, which changes nothing and so
  // raises no change signal.
  connect(tvOpciones, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* actual, QTreeWidgetItem*) { tvOpciones_NodeClick(actual); });
  connect(tvOpciones, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n, int) { tvOpciones_NodeClick(n); });
  connect(bGuardar, &QPushButton::clicked, this, &frmOpciones::bGuardar_Click);
}

void frmOpciones::DefinirCategorias() { AgregarNodosHijos(0); }

// Adds the children of one entry in table order and descends into each. Starting from 0 it finds
// entries 1 and 4; entry 1 then brings in 2, 3, 5, 6 and 11, and entry 6 brings in 7 to 10.
void frmOpciones::AgregarNodosHijos(int padre) {
  for (int n = 1; n <= kNumeroCategorias; ++n) {
    if (PadreCategoria(n) != padre) continue;
    auto* nodo = padre == 0 ? new QTreeWidgetItem(tvOpciones) : new QTreeWidgetItem(nodos_[padre]);
    nodo->setText(0, TextoCategoria(n));
    // The entry number travels in the node as "_12"; tvOpciones_NodeClick drops the first
    // character to read it back.
    nodo->setData(0, Qt::UserRole, QStringLiteral("_%1").arg(n));
    // Must be stored before the recursion, because the children look up their parent node here.
    nodos_[n] = nodo;
    AgregarNodosHijos(n);
    nodo->setExpanded(true);
  }
}

void frmOpciones::crearPaginas() {
  // Has to come before the first crear, or the factory would not know these pages.
  RegistrarPaginasOpciones();
  auto* inicio = new QLabel(
      QStringLiteral("Haga clic en una categoría a la izquierda para ver/modificar las opciones correspondientes."));
  inicio->setObjectName(QStringLiteral("pbO_0"));
  inicio->setWordWrap(true);
  inicio->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  paneles_[0] = inicio;
  pbO->addWidget(inicio);
  for (int p = 1; p < kNumeroPaginas; ++p) {
    QWidget* panel = nullptr;
    // A number without a page leaves paginas_ null at that index, which the load and save loops
    // skip, and gets a label in its place.
    if (PaginaOpciones* pag = FabricaPaginasOpciones::crear(p, nullptr)) {
      paginas_[p] = pag;
      // Without the edit right every control stays read-only.
      pag->setEnabled(permitirEdicion_);
      auto* desplazable = new QScrollArea;
      desplazable->setWidgetResizable(true);
      desplazable->setFrameShape(QFrame::NoFrame);
      // The scroll area takes ownership of the page, which was created without a parent, and the
      // stack later takes the scroll area.
      desplazable->setWidget(pag);
      panel = desplazable;
    } else {
      QString texto = cadena(kCadenaPaginaNoDisponible);
      if (texto.isEmpty()) texto = QStringLiteral("Esta página de opciones no está disponible en esta instalación.");
      auto* vacio = new QLabel(texto);
      vacio->setWordWrap(true);
      vacio->setAlignment(Qt::AlignTop | Qt::AlignLeft);
      panel = vacio;
    }
    panel->setObjectName(QStringLiteral("pbO_%1").arg(p));
    paneles_[p] = panel;
    pbO->addWidget(panel);
  }
  mostrarPagina(0, windowTitle());
}

// Number 0 gives nullptr too, since the start panel is a plain label and not a page.
PaginaOpciones* frmOpciones::pagina(int numero) const {
  return numero > 0 && numero < kNumeroPaginas ? paginas_[numero] : nullptr;
}

// nodos_ is indexed by entry number, so slot 0 stays unused.
QTreeWidgetItem* frmOpciones::nodoCategoria(int entrada) const { return valida(entrada) ? nodos_[entrada] : nullptr; }

QString frmOpciones::tituloCategoria() const { return lblTituloCategoria->text(); }

void frmOpciones::mostrarPagina(int p, const QString& titulo) {
  paginaVisible_ = p;
  helpContextId_ = AyudaPagina(p);
  lblTituloCategoria->setText(titulo);
  // The panels are null until crearPaginas has run, as in a window whose opening was refused.
  if (paneles_[p]) pbO->setCurrentWidget(paneles_[p]);
}

void frmOpciones::tvOpciones_NodeClick(QTreeWidgetItem* nodo) {
  // The tree reports a null current item when the selection is cleared.
  if (!nodo) return;
  const int entrada = nodo->data(0, Qt::UserRole).toString().mid(1).toInt();
  const int p = PaginaCategoria(entrada);
  // Groups carry page -1 and so bring back the start page under the window's own title, not the
  // group's text.
  if (p >= 0 && p < kNumeroPaginas)
    mostrarPagina(p, TextoCategoria(entrada));
  else
    mostrarPagina(0, windowTitle());
}

// Runs one step and turns a false result or an exception into a message and a false return.
// ErrorVB is caught first so that its own number is shown; a false result or another standard
// exception shows the general save error.
template <typename F>
bool frmOpciones::paso(F&& f) {
  const clsZelVuzazir* zel = contexto_.zel;
  // Without a context object a temporary one shows the message.
  auto mostrar = [zel](int numero) {
    if (zel)
      zel->MostrarERRExt(numero, QStringLiteral("Error"), QString());
    else
      clsZelVuzazir().MostrarERRExt(numero, QStringLiteral("Error"), QString());
  };
  try {
    if (f()) return true;
    mostrar(CambiosOpciones::kErrorGuardarOpciones);
  } catch (const ErrorVB& e) {
    mostrar(e.numero());
  } catch (const std::exception&) {
    mostrar(CambiosOpciones::kErrorGuardarOpciones);
  }
  return false;
}

// Stops at the first page that fails, leaving those after it in the order untouched. A number with
// no page loads nothing and still returns true.
bool frmOpciones::CargarPagina(int p) {
  for (int n : kOrdenCargar) {
    if (p != 0 && p != n) continue;
    PaginaOpciones* pag = paginas_[n];
    if (!pag) continue;
    // Cargar returns nothing, so only an exception can make this step fail.
    const bool ok = paso([&] {
      pag->Cargar(contexto_);
      return true;
    });
    if (!ok) return false;
    // Set only after a successful load; GuardarPagina relies on it.
    cargadas_[n] = true;
  }
  return true;
}

bool frmOpciones::GuardarPagina(int p) {
  if (!permitirEdicion_) {
    QString texto = cadena(kCadenaSinPermisoEdicion);
    if (texto.isEmpty()) texto = QStringLiteral("No tiene permiso para modificar las opciones del sistema.");
    ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, windowTitle());
    return false;
  }
  // A page whose loading failed would write what its controls held before;
  // it is left alone.
  auto participa = [&](int n) { return (p == 0 || p == n) && paginas_[n] && cargadas_[n]; };
  // All pages are validated before any is written, so a refusal here leaves the stores as they
  // were.
  for (int n : kOrdenGuardar) {
    if (!participa(n)) continue;
    if (!paginas_[n]->Validar(contexto_)) {
      // Looks up the tree entry that shows the refused page and selects it, which brings that page
      // into view through the tree's change signal.
      for (int e = 1; e <= kNumeroCategorias; ++e)
        if (PaginaCategoria(e) == n && nodos_[e]) tvOpciones->setCurrentItem(nodos_[e]);
      return false;
    }
  }
  for (int n : kOrdenGuardar) {
    if (!participa(n)) continue;
    if (!paso([&] { return paginas_[n]->Guardar(contexto_); })) return false;
  }
  // The caps are written after the pages, and also when a single page is saved.
  if (contexto_.estacion) {
    clsEstacionDeTrabajo* estacion = contexto_.estacion;
    if (!paso([estacion] { return estacion->GuardarCaps(); })) return false;
  }
  return true;
}

bool frmOpciones::LlenarCodigo() {
  bool ok = true;
  for (PaginaOpciones* pag : paginas_)
    if (pag) ok = pag->PrepararListas(contexto_) && ok;
  return ok;
}

void frmOpciones::bGuardar_Click() {
  if (!GuardarPagina(0)) return;
  // Listeners are told before the confirmation box appears.
  emit Guardado();
  ServicioMensajes::MsgBox(cadena(kCadenaCambiosGuardados), vb::OKOnly | vb::Information, windowTitle());
}

// Accepting, rejecting and closing all end up here. As a window it finishes like any dialog;
// hosted, it stays visible and does not emit the signals of QDialog::done.
void frmOpciones::done(int r) {
  if (isWindow()) {
    QDialog::done(r);
    return;
  }
  // A dialog hides itself when it is done; hosted in a page it would leave
  // the page empty for the rest of the session.
  setResult(r);
  // Reloading overwrites the controls with the stored values, which is what discards unsaved
  // edits.
  if (permisoOK_) CargarPagina(0);
}

void frmOpciones::keyPressEvent(QKeyEvent* e) {
  if (!isWindow() && e->matches(QKeySequence::Cancel)) {
    // Leads to done(), which reloads the pages before the key is passed on.
    reject();
    // The host decides what Esc leaves (the backstage closes).
    e->ignore();
    return;
  }
  QDialog::keyPressEvent(e);
}

void frmOpciones::closeEvent(QCloseEvent* e) {
  // Closing only hides the window, which ends its modal display; the opener
  // then destroys it. Unsaved edits are dropped.
  e->ignore();
  reject();
}
