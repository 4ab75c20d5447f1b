/*
 * Shows one patient's dental chart, lets the user mark tooth sections with states and notes, and
 * stores the result as numbered versions. The constructor builds the teeth, list, buttons and
 * menu; PrepararForm must follow, since it sets the customer and patient codes that loading and
 * saving use. A click on a tooth records its number and section and opens the shared menu, whose
 * choice EjecutarMenu applies. The Diente widgets hold the marks: the list is rebuilt from them
 * and Guardar collects the pieces from them. The version number and the new, historical and
 * modified flags decide what a save writes and which save buttons appear.
 */
#include "clinica/ui/frmOdontograma.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "clinica/AlmacenOdontograma.h"
#include "clinica/EstadosOdontograma.h"
#include "clinica/ui/AreaOdontograma.h"
#include "clinica/ui/DelegadoAnotacionesOdontograma.h"
#include "clinica/ui/Diente.h"
#include "clinica/ui/EntornoOdontograma.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Rows of the chart (top in pixels) and where their teeth start: the
// upper and lower permanent rows take the eight columns of each half, the
// primary rows the five inner ones.
constexpr int kArribaFila[4] = {24, 100, 184, 260};
// Width of a tooth column, and the x where the right half begins. The eighth column of the left
// half starts at 7 * 48 = 336 and ends at 384, so 408 leaves a gap of 24 pixels between the
// halves.
constexpr int kColumna = 48, kInicioDerecha = 408;

}  // namespace

// The constructor splits each row at its middle, so a row needs an even count with the left half
// first. The row index also picks the entry of kArribaFila, so a row added here needs a top there
// too.
const std::vector<std::vector<qint16>>& frmOdontograma::Filas() {
  static const std::vector<std::vector<qint16>> kFilas{
      {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28},
      {55, 54, 53, 52, 51, 61, 62, 63, 64, 65},
      {85, 84, 83, 82, 81, 71, 72, 73, 74, 75},
      {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38},
  };
  return kFilas;
}

frmOdontograma::frmOdontograma(clsDB* db, std::shared_ptr<EntornoOdontograma> entorno, QWidget* parent)
    : QDialog(parent), db_(db), entorno_(std::move(entorno)) {
  setObjectName(QStringLiteral("frmOdontograma"));
  setWindowTitle(QStringLiteral("Odontograma"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(12, 8, 12, 8);
  nombrePaciente_ = new QLabel(this);
  nombrePaciente_->setObjectName(QStringLiteral("NombrePaciente"));
  nombrePaciente_->setTextFormat(Qt::PlainText);
  QFont f = nombrePaciente_->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  nombrePaciente_->setFont(f);
  v->addWidget(nombrePaciente_);

  area_ = new AreaOdontograma(this);
  area_->setObjectName(QStringLiteral("Picture1"));
  v->addWidget(area_);
  const auto& filas = Filas();
  for (size_t r = 0; r < filas.size(); ++r) {
    const std::vector<qint16>& fila = filas[r];
    const size_t mitad = fila.size() / 2;
    // The primary rows start at column 4 of the left half.
    const int primera = mitad == 8 ? 0 : 3;
    for (size_t i = 0; i < fila.size(); ++i) {
      auto* d = new Diente(area_);
      d->Numero(fila[i]);
      d->setObjectName(QStringLiteral("Diente%1").arg(fila[i]));
      // Tooth 51 is i = 4 in a row of ten: (3 + 4) * 48 = 336, the same column as tooth 11 above
      // it. Tooth 61 is i = 5, the first of its right half, and lands at 408 + 0 * 48 = 408, under
      // tooth 21.
      const int x = i < mitad ? (primera + static_cast<int>(i)) * kColumna
                              : kInicioDerecha + static_cast<int>(i - mitad) * kColumna;
      d->move(x, kArribaFila[r]);
      // A tooth asks for its note through this callback, so the prompt comes from entorno_ and has
      // the dialog as its parent.
      d->EstablecerPedirTexto([this](const QString& titulo, const QString& texto) {
        return entorno_->PedirAnotacion(titulo, texto, this);
      });
      connect(d, &Diente::ClickPieza, this,
              [this, d](int pieza, const QString& titulo) { ClickPieza(d, pieza, titulo); });
      // The area owns the teeth as their parent; the map only points to them. Its order by number
      // is also the order of the entries in the list and of the pieces in a save.
      dientes_[fila[i]] = d;
    }
  }
  // The orientation of the chart at both edges.
  const auto etiqueta = [this](const QString& texto, int y, bool derecha) {
    auto* l = new QLabel(texto, area_);
    l->setStyleSheet(QStringLiteral("color: #505050; background: transparent;"));
    l->adjustSize();
    l->move(derecha ? AreaOdontograma::kAncho - l->width() - 3 : 3, y);
    // The labels lie on top of the area; without this a click on one would not reach the area
    // beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
  };
  for (bool derecha : {false, true}) {
    etiqueta(QStringLiteral("Vestibular"), 4, derecha);
    etiqueta(QStringLiteral("Palatina"), AreaOdontograma::kMedioHorizontal - 18, derecha);
    etiqueta(QStringLiteral("Lingual"), AreaOdontograma::kMedioHorizontal + 3, derecha);
    etiqueta(QStringLiteral("Vestibular"), AreaOdontograma::kAlto - 20, derecha);
  }
  connect(area_, &AreaOdontograma::ClickFuera, this, &frmOdontograma::LimpiarSelecciones);

  lAnotaciones_ = new QListWidget(this);
  lAnotaciones_->setObjectName(QStringLiteral("lAnotaciones"));
  lAnotaciones_->setItemDelegate(new DelegadoAnotacionesOdontograma(lAnotaciones_));
  lAnotaciones_->setFixedHeight(157);
  lAnotaciones_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(lAnotaciones_, &QListWidget::itemDoubleClicked, this, &frmOdontograma::AnotacionDobleClick);
  v->addWidget(lAnotaciones_);

  auto* h = new QHBoxLayout;
  const auto boton = [this, h](const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    // In a QDialog, Enter presses an auto-default button. With this off, Enter cannot save or
    // close the chart by accident.
    b->setAutoDefault(false);
    h->addWidget(b);
    return b;
  };
  bRevisar_ = boton(QStringLiteral("bRevisar"), QStringLiteral("&Histórico"));
  bImprimir_ = boton(QStringLiteral("bImprimir"), QStringLiteral("&Imprimir"));
  h->addStretch();
  bGuardar_ = boton(QStringLiteral("bGuardar"), QStringLiteral("Guardar esta Versión"));
  bGuardarComoNuevo_ = boton(QStringLiteral("bGuardarComoNuevo"), QStringLiteral("Guardar como nueva Versión"));
  bCerrar_ = boton(QStringLiteral("bCerrar"), QStringLiteral("&Cerrar"));
  v->addLayout(h);
  connect(bRevisar_, &QPushButton::clicked, this, &frmOdontograma::RevisarHistorico);
  connect(bImprimir_, &QPushButton::clicked, this, &frmOdontograma::Imprimir);
  connect(bGuardar_, &QPushButton::clicked, this, [this] { GuardarConAviso(false); });
  connect(bGuardarComoNuevo_, &QPushButton::clicked, this, [this] { GuardarConAviso(true); });
  connect(bCerrar_, &QPushButton::clicked, this, &frmOdontograma::Cerrar);

  mnuPieza_ = new QMenu(this);
  mnuPieza_->setObjectName(QStringLiteral("mnuPieza"));
  mnuPiezaSana_ = mnuPieza_->addAction(QStringLiteral("Sana"));
  mnuPieza_->addSeparator();
  mTituloDiente_ = mnuPieza_->addAction(QStringLiteral("Seleccionar"));
  // A disabled action serves as a heading inside the menu; ClickPieza rewrites its text for each
  // click.
  mTituloDiente_->setEnabled(false);
  QFont negrita = mTituloDiente_->font();
  negrita.setBold(true);
  mTituloDiente_->setFont(negrita);
  // CargarMenuEstados inserts the states just before this separator, which keeps them between the
  // heading and the command for a new state.
  separadorEstados_ = mnuPieza_->addSeparator();
  mnuNuevoEstado_ = mnuPieza_->addAction(QStringLiteral("Establecer nuevo estado"));

  bGuardar_->setVisible(false);
  bGuardarComoNuevo_->setVisible(false);
  // The list takes the focus only when used, so that no entry looks chosen.
  lAnotaciones_->setFocusPolicy(Qt::ClickFocus);
  bCerrar_->setFocus();
  resize(819, 617);
  // Comes after the menu is built, because it needs both mnuPieza_ and separadorEstados_.
  CargarMenuEstados();
}

frmOdontograma::~frmOdontograma() = default;

// Gives null for a number that has no tooth on the chart; stored pieces and menu commands rely on
// that to be skipped.
Diente* frmOdontograma::diente(qint16 numero) const {
  const auto it = dientes_.find(numero);
  return it == dientes_.end() ? nullptr : it->second;
}

// A code below 1 asks for the patient's latest version. The chart is first declared new, so it
// stays new when no version is found; a successful load turns that flag off again.
void frmOdontograma::PrepararForm(const QString& idCliente, const QString& idPaciente, qint32 codigoCargar) {
  idCliente_ = idCliente;
  idPaciente_ = idPaciente;
  nombrePaciente_->setText(idPaciente);
  if (codigoCargar < 1) {
    Agregar(true);
    CargarUltimoOdontograma();
  } else {
    CargarOdontograma(codigoCargar);
  }
}

// A new chart has version number 0, which is what Guardar then passes to the store and what makes
// Imprimir save first. Turning the flag off leaves the number alone.
void frmOdontograma::Agregar(bool v) {
  agregar_ = v;
  if (v) numeroCC_ = 0;
}

// Deletes the old state actions and creates new ones, so pointers taken from mnuEstado() before
// this call must not be used after it. Without a database the menu simply has no states.
void frmOdontograma::CargarMenuEstados() {
  for (QAction* a : mnuEstado_) {
    mnuPieza_->removeAction(a);
    delete a;
  }
  mnuEstado_.clear();
  QStringList nombres;
  if (db_) EstadosOdontograma(*db_).Nombres(nombres);
  for (const QString& n : nombres) {
    // The name as it stands: an ampersand is no shortcut.
    auto* a = new QAction(QString(n).replace(QLatin1Char('&'), QStringLiteral("&&")), mnuPieza_);
    // The data keeps the unaltered name, because EjecutarMenu looks the state up by it. For a
    // state "A&B" the text is "A&&B" but the data stays "A&B".
    a->setData(n);
    mnuPieza_->insertAction(separadorEstados_, a);
    mnuEstado_.push_back(a);
  }
}

void frmOdontograma::CargarUltimoOdontograma() {
  const qint32 id = db_ ? AlmacenOdontograma(*db_).Ultimo(idCliente_, idPaciente_) : 0;
  if (id >= 1) {
    CargarOdontograma(id);
    return;
  }
  // Hides both save buttons, so showing bGuardar_ has to come after it.
  EstablecerModificado(false);
  // A new chart can be saved untouched.
  bGuardar_->setVisible(true);
}

// Replaces the chart with a stored version. The pieces are read before any tooth is reset, so a
// failed read leaves the current chart, its number and its modified flag as they were.
void frmOdontograma::CargarOdontograma(qint32 idOdontograma) {
  if (!db_) return;
  std::vector<PiezaOdontograma> piezas;
  if (!AlmacenOdontograma(*db_).Cargar(idOdontograma, piezas)) {
    Avisar(QStringLiteral("No se pudo leer el odontograma."), vb::Exclamation);
    return;
  }
  // Every tooth starts from its initial drawing, so that nothing of the
  // version shown before (the whole-piece layer and path) is kept.
  for (auto& [numero, d] : dientes_) d->Reiniciar();
  Agregar(false);
  numeroCC_ = idOdontograma;
  // A whole-piece state clears the faces of its tooth: those first, so the
  // faces stored beside it stay.
  const auto completa = [](const PiezaOdontograma& p) {
    // Three marks count as a whole piece: a negative section, the Completa section itself, or the
    // flag of the state. The same test decides the sort below and the section under which the
    // piece is applied.
    return p.idSeccion < 0 || p.idSeccion == PiezaDental::Completa || p.PiezaCompleta;
  };
  // The sort is stable, so pieces within each of the two groups keep the order in which they were
  // read.
  std::stable_sort(piezas.begin(), piezas.end(), [&](const PiezaOdontograma& a, const PiezaOdontograma& b) {
    return completa(a) && !completa(b);
  });
  for (const PiezaOdontograma& p : piezas) {
    Diente* d = diente(p.idPieza);
    if (!d) continue;
    const int seccion = completa(p) ? int{PiezaDental::Completa} : int{p.idSeccion};
    // The '#' is put in front here and left out in the data: "FF0000" becomes "#FF0000". An empty
    // border stays an empty string instead of turning into a lone "#".
    const QString borde = p.Borde.isEmpty() ? QString() : QStringLiteral("#") + p.Borde;
    // When the tooth refuses the state, its note is skipped as well.
    if (!d->EstablecerEstado(seccion, p.idEstado, QStringLiteral("#") + p.Color, borde, p.Trazo)) continue;
    if (!p.Anotaciones.isEmpty()) d->EstablecerAnotacion(seccion, p.Anotaciones);
  }
  // The order matters: the title call refreshes historico_, which EstablecerModificado reads to
  // decide on the button for a new version.
  ActualizarTitulo();
  EstablecerModificado(false);
  for (auto& [numero, d] : dientes_) d->Refrescar();
  // No tooth has number -1, so the list is filled with no entry selected.
  LlenarAnotaciones(-1, -1);
}

// Sets the caption and, as a side effect, historico_. The flag is cleared first, so a new chart or
// a failed lookup counts as not historical. Past the branch for a new chart db_ is used untested;
// both callers return earlier when it is null.
void frmOdontograma::ActualizarTitulo() {
  historico_ = false;
  if (agregar_) {
    setWindowTitle(AlmacenOdontograma::Titulo(true, false, {}, {}));
    return;
  }
  QDateTime fecha;
  bool historico = false;
  if (AlmacenOdontograma(*db_).FechaEHistorico(idCliente_, idPaciente_, numeroCC_, fecha, historico))
    historico_ = historico;
  setWindowTitle(AlmacenOdontograma::Titulo(false, historico_, fecha, entorno_->MascaraFecha()));
}

// Keeps the save buttons in step with the flag. After a change, a new chart or a historical
// version offers only bGuardar_, while a stored version that is not historical offers both.
// historico_ and agregar_ must therefore be up to date before the call.
void frmOdontograma::EstablecerModificado(bool v) {
  modificado_ = v;
  bGuardar_->setVisible(v);
  bGuardarComoNuevo_->setVisible(v && !historico_ && !agregar_);
}

// Rebuilds the whole list from the marked sections of the teeth and selects the entry of the given
// tooth and section, if it is marked. Painting is held back meanwhile, so the list is not redrawn
// entry by entry.
void frmOdontograma::LlenarAnotaciones(qint16 pieza, int seccion) {
  lAnotaciones_->setUpdatesEnabled(false);
  lAnotaciones_->clear();
  QListWidgetItem* elegida = nullptr;
  for (const auto& [numero, d] : dientes_) {
    for (int s = 0; s < PiezaDental::kSecciones; ++s) {
      if (!d->EstaMarcado(s)) continue;
      // Filled before it joins the list, so the list hears of it once.
      auto* it = new QListWidgetItem;
      const QString titulo = d->TituloSeleccionado(s);
      // Apostrophes are dropped for display only; Guardar reads the state from the tooth again and
      // stores it unaltered.
      const QString estado = d->EstadoPieza(s).remove(QLatin1Char('\''));
      const QString anotacion = d->Anotacion(s);
      it->setText(anotacion.isEmpty() ? titulo + QLatin1Char(' ') + estado
                                      : titulo + QLatin1Char(' ') + estado + QLatin1Char(' ') + anotacion);
      it->setData(DelegadoAnotacionesOdontograma::RolColor, d->ColorPieza(s));
      it->setData(DelegadoAnotacionesOdontograma::RolTitulo, titulo);
      it->setData(DelegadoAnotacionesOdontograma::RolEstado, estado);
      it->setData(DelegadoAnotacionesOdontograma::RolAnotacion, anotacion);
      // Tooth and section travel with the entry, so that AnotacionDobleClick can find its way back
      // from the list to the chart.
      it->setData(DelegadoAnotacionesOdontograma::RolPieza, static_cast<int>(numero));
      it->setData(DelegadoAnotacionesOdontograma::RolSeccion, s);
      lAnotaciones_->addItem(it);
      if (numero == pieza && s == seccion) elegida = it;
    }
  }
  if (elegida) {
    lAnotaciones_->setCurrentItem(elegida);
  } else {
    lAnotaciones_->setCurrentItem(nullptr);
    lAnotaciones_->clearSelection();
  }
  lAnotaciones_->setUpdatesEnabled(true);
}

// Remembers the clicked tooth and section for EjecutarMenu, then opens the menu at the tooth's
// lower left corner. A null action means nothing was chosen and the chart stays as it is.
void frmOdontograma::ClickPieza(Diente* d, int pieza, const QString& titulo) {
  piezaSeleccionada_ = d->Numero();
  seccionSeleccionada_ = pieza;
  mTituloDiente_->setText((QStringLiteral("Seleccionado: ") + titulo).toUpper());
  QAction* a = entorno_->MostrarMenu(*mnuPieza_, d->mapToGlobal(QPoint(0, d->height())));
  if (a) EjecutarMenu(a);
}

void frmOdontograma::EjecutarMenu(QAction* accion) {
  Diente* d = diente(piezaSeleccionada_);
  if (!accion) return;
  if (accion == mnuNuevoEstado_) {
    // Needs no tooth, so it is handled before the test on d. The states are reloaded whatever the
    // outcome of the dialog, and the chart does not count as modified.
    entorno_->NuevoEstado(this);
    CargarMenuEstados();
    return;
  }
  if (!d) return;
  if (accion == mnuPiezaSana_) {
    d->EstablecerSana();
    d->Refrescar();
    LlenarAnotaciones(-1, -1);
    EstablecerModificado(true);
    return;
  }
  // Lets through only the state actions now in the menu. These exist only when there is a
  // database, so db_ can be used below.
  if (std::find(mnuEstado_.begin(), mnuEstado_.end(), accion) == mnuEstado_.end()) return;
  const QString nombre = accion->data().toString();
  const EstadosOdontograma::Datos e = EstadosOdontograma(*db_).DatosEstado(nombre);
  if (e.Color.isEmpty() || nombre.isEmpty()) return;
  // The remembered section is changed too, not just the argument, so that the list afterwards
  // selects the whole-piece entry instead of the face that was clicked.
  if (e.PiezaCompleta) seccionSeleccionada_ = PiezaDental::Completa;
  if (!d->EstablecerEstado(seccionSeleccionada_, nombre, QStringLiteral("#") + e.Color,
                           e.Borde.isEmpty() ? QString() : QStringLiteral("#") + e.Borde, e.Trazo))
    return;
  d->Refrescar();
  LlenarAnotaciones(piezaSeleccionada_, seccionSeleccionada_);
  EstablecerModificado(true);
}

void frmOdontograma::LimpiarSelecciones() {
  for (auto& [numero, d] : dientes_) d->ClearSeleccionado();
}

void frmOdontograma::AnotacionDobleClick(QListWidgetItem* item) {
  if (!item) return;
  const auto pieza = static_cast<qint16>(item->data(DelegadoAnotacionesOdontograma::RolPieza).toInt());
  const int seccion = item->data(DelegadoAnotacionesOdontograma::RolSeccion).toInt();
  Diente* d = diente(pieza);
  // A false result leaves the list and the modified flag alone.
  if (!d || !d->EstablecerAnotacion(seccion)) return;
  LlenarAnotaciones(pieza, seccion);
  EstablecerModificado(true);
}

// Writes the chart and returns whether it was stored. The shown version number and the flags
// change only after success, so after a failure the chart still counts as modified and the user
// can try again.
bool frmOdontograma::Guardar(bool nuevaVersion) {
  if (!db_) return false;
  AlmacenOdontograma::DatosGuardado datos;
  datos.idCliente = idCliente_;
  datos.idPaciente = idPaciente_;
  for (const auto& [numero, d] : dientes_)
    for (int s = 0; s < PiezaDental::kSecciones; ++s)
      if (d->EstaMarcado(s))
        datos.piezas.push_back({numero, static_cast<qint16>(s), d->EstadoPieza(s), d->Titulo(s), d->Anotacion(s)});
  // The picture shows the chart as displayed, without a highlight. It is
  // made before the transaction: a chart that cannot be pictured is not
  // saved at all.
  LimpiarSelecciones();
  if (!entorno_->CodificarJPEG(area_->grab().toImage(), datos.imagen)) {
    Avisar(QStringLiteral("No se pudo generar la imagen del odontograma; no se guardó."), vb::Exclamation);
    return false;
  }
  datos.usuario = entorno_->Usuario();
  datos.ahora = entorno_->FechaHoraServidor();
  // Number 0 asks for a new version. With version 12 shown, a plain save passes 12 and a save as
  // new passes 0; a chart never saved passes 0 either way. The variable is read back after the
  // call as the number of the version shown.
  qint32 numero = nuevaVersion ? 0 : numeroCC_;
  switch (AlmacenOdontograma(*db_).Guardar(datos, numero)) {
    case AlmacenOdontograma::Resultado::Hecho:
      break;
    case AlmacenOdontograma::Resultado::SinVersion:
      Avisar(QStringLiteral("La versión del odontograma ya no existe; no se guardó."), vb::Exclamation);
      return false;
    case AlmacenOdontograma::Resultado::Fallido:
      Avisar(QStringLiteral("No se pudo guardar el odontograma; quedó como estaba."), vb::Exclamation);
      return false;
  }
  numeroCC_ = numero;
  agregar_ = false;
  // Needs the number and agregar_ set just above, and must precede EstablecerModificado, which
  // relies on the historico_ it refreshes.
  ActualizarTitulo();
  EstablecerModificado(false);
  return true;
}

// Hides the window only after a successful save; when Guardar returns false the chart stays open
// with its marks.
void frmOdontograma::GuardarConAviso(bool nuevaVersion) {
  if (!Guardar(nuevaVersion)) return;
  Avisar(nuevaVersion ? QStringLiteral("Nueva versión del Odontograma guardada con éxito")
                      : QStringLiteral("Odontograma guardado con éxito"),
         vb::Information);
  OcultarVentana();
}

void frmOdontograma::Imprimir() {
  // The version shown is printed; only a changed (or never saved) chart is
  // saved first, into that same version.
  if ((modificado_ || numeroCC_ <= 0) && !Guardar(false)) return;
  entorno_->Imprimir(numeroCC_, this);
}

// Lets the user pick another version of this patient's chart. Agreeing to the question discards
// nothing by itself: the changes are lost only when a chosen version is loaded, and remain if the
// choice is cancelled.
void frmOdontograma::RevisarHistorico() {
  if (!db_) return;
  if (modificado_ &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea salir sin guardar los cambios?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, entorno_->NombreProducto()) != vb::Yes)
    return;
  // The list is limited to the patient's versions by their keys, read with
  // the patient's codes bound.
  std::vector<AlmacenOdontograma::Version> versiones;
  AlmacenOdontograma(*db_).Versiones(idCliente_, idPaciente_, versiones);
  QStringList claves;
  for (const AlmacenOdontograma::Version& v : versiones) claves << QString::number(v.idOdontograma);
  // An empty IN () is not valid standard SQL, so a patient without versions gets a condition that
  // is never true and an empty list. Versions 7 and 5 give "idOdontograma IN (7,5)"; the keys are
  // numbers, so they need no quoting.
  const QString condicion = claves.isEmpty() ? QStringLiteral("1 = 0")
                                             : QStringLiteral("idOdontograma IN (") + claves.join(u',') + u')';
  const QString sql = QStringLiteral("SELECT idOdontograma, idOdontograma Codigo, Fecha, RealizadoPor Creado, "
                                     "ModificadoPor Modificado, ModificadoFecha ") +
                      db_->Sintaxis().nC(QStringLiteral("Modificado Fecha")) +
                      QStringLiteral(" FROM tlvOdontograma WHERE ") + condicion +
                      QStringLiteral(" ORDER BY idOdontograma DESC");
  qint32 id = 0;
  if (entorno_->ElegirVersion(*db_, sql, this, id) && id > 0) CargarOdontograma(id);
}

// The Cerrar button offers only to leave without saving or to stay, with staying as the default.
// It hides the window through OcultarVentana, since reject() would ask a second question.
void frmOdontograma::Cerrar() {
  if (modificado_ &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea salir sin guardar los cambios?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, entorno_->NombreProducto()) != vb::Yes)
    return;
  OcultarVentana();
}

void frmOdontograma::reject() {
  if (modificado_) {
    // Asked before anything is written.
    const int r = ServicioMensajes::MsgBox(QStringLiteral("¿Desea guardar los cambios del odontograma?"),
                                           vb::YesNoCancel | vb::Question, entorno_->NombreProducto());
    if (r == vb::Cancel) return;
    // A failed save keeps the window open, so the changes are not lost. Answering No goes on to
    // hide the window without saving.
    if (r == vb::Yes && !Guardar(false)) return;
  }
  OcultarVentana();
}

// Calls the base class on purpose: the override in this class would ask about the changes again.
void frmOdontograma::OcultarVentana() { QDialog::reject(); }

void frmOdontograma::Avisar(const QString& texto, int icono) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | icono, entorno_->NombreProducto());
}
