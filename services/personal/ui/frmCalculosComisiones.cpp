/*
 * Lets the user pick a beneficiary, a base, a month and a year, and compute, list, delete or print
 * the saved monthly commissions. The first two boxes filter the list; month and year are read only
 * when generating. LlenarListaCalculos loads listados_ and one row per entry, each row carrying
 * the entry's index, and Seleccionado turns the selected row back into its entry. Generating and
 * deleting go through CalculoComisionesMensuales and then reload the list, so rows and listados_
 * stay matched.
 */
#include "personal/ui/frmCalculosComisiones.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cambios/UsuarioActual.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "personal/CalculoComisionesMensuales.h"
#include "ui/ventanas/IconosForm.h"

const QString frmCalculosComisiones::kNoImplementado = QStringLiteral(
    "No esta implementado el cálculo de esa combinación de parámetros de comisiones, favor seleccione otra "
    "combinacion");
const QString frmCalculosComisiones::kSobreescribir =
    QStringLiteral("¿Desea sobreescribir los cálculos previamente guardados?");

namespace {

// The program's own text for that number, or the fallback, read as UTF-8, when it has none.
QString textoO(int numero, const char* respaldo) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

// The program's date mask, "dd-mmm-yy Hh:Nn" unless changed.
QString mascaraFecha() {
  // Each missing link (no application, no settings object, an empty mask) falls through to the
  // fixed mask.
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFecha.isEmpty()) return z->sDefaultMascaraFecha;
  return QStringLiteral("dd-mmm-yy Hh:Nn");
}

// Prefers the server's clock, so stations with different clocks agree on the date; the local clock
// serves only when the server gives no valid time.
QDateTime ahoraServidor() {
  const QDateTime t = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return t.isValid() ? t : QDateTime::currentDateTime();
}

}  // namespace

// The controls are built first because the steps after it work on them. An empty company means the
// one the program is working with.
frmCalculosComisiones::frmCalculosComisiones(clsDB* db, const QString& compania, QWidget* parent)
    : FichaRegistro(parent), db_(db ? db : Core::BaseDatosAplicacion()), compania_(compania) {
  setObjectName(QStringLiteral("frmCalculosComisiones"));
  Ficha(kFicha);
  if (compania_.isEmpty()) compania_ = Servicio<ServiciosCompania>()->DatosCompania().idCompania;
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  DejarRegistro(false);
  // One right opens the card, computes and deletes; nothing is added.
  PermisoOK(Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, QString(), QString(), false, false));
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
  // Without the right the constructor stops here: the controls exist, but the fields are not shown
  // through local_MostrarCampos and no column widths are remembered.
  if (!PermisoOK()) return;
  local_MostrarCampos(false);
  // One width for each column, in header order: year, month, concept, author and date.
  MemoriaVentana::Instalar(this)->RecordarLista(lv_, {60, 90, 330, 120, 150});
  // The card opens on its parameters with the focus on "Cancelar".
  bCancelar_->setFocus();
}

void frmCalculosComisiones::construir() {
  setWindowTitle(textoO(kPermiso, "Calcular Comisiones"));
  auto* raiz = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  const char* etiquetas[4] = {"BENEFICIARIO", "COMISIÓN SOBRE", "MES", "AÑO"};
  const char* nombres[4] = {"cmb0", "cmb1", "cmb2", "cmb3"};
  const char* ayudas[4] = {"Tipo de beneficiario de las comisiones", "Monto sobre el que se calculan las comisiones",
                           "Mes a calcular", "Año del mes a calcular"};
  // Each label sits in row 0 above its box in row 1. The object names follow the index, and the
  // two boxes with long texts get the wider minimum.
  for (int i = 0; i < 4; ++i) {
    auto* etiqueta = new QLabel(QString::fromUtf8(etiquetas[i]));
    cmb_[i] = new QComboBox;
    cmb_[i]->setObjectName(QString::fromLatin1(nombres[i]));
    cmb_[i]->setStatusTip(QString::fromUtf8(ayudas[i]));
    cmb_[i]->setMinimumWidth(i < 2 ? 220 : 130);
    etiqueta->setBuddy(cmb_[i]);
    g->addWidget(etiqueta, 0, i);
    g->addWidget(cmb_[i], 1, i);
  }
  // The position of each entry is its stored code: the index is passed as the beneficiary type
  // when listing. Inserting or reordering entries would make the list read other calculations, so
  // new ones belong at the end.
  cmb_[cmbBeneficiario]->addItems({QStringLiteral("Vendedor"), QStringLiteral("Servidor"), QStringLiteral("Cliente"),
                                   QStringLiteral("Compañía")});
  // Filled before the signals are connected further down, so choosing the first entry does not
  // load the list during construction.
  cmb_[cmbSobre]->addItems({QStringLiteral("Monto Venta Items Tag")});
  bGenerar_ = new QPushButton(QStringLiteral("&Generar"));
  bGenerar_->setObjectName(QStringLiteral("bGenerar"));
  bGenerar_->setStatusTip(QStringLiteral("Calcula y guarda las comisiones del mes elegido"));
  g->addWidget(bGenerar_, 1, 4);
  g->setColumnStretch(5, 1);
  raiz->addLayout(g);

  lv_ = new QTreeWidget;
  lv_->setObjectName(QStringLiteral("lvComisiones"));
  lv_->setRootIsDecorated(false);
  lv_->setUniformRowHeights(true);
  lv_->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_->setHeaderLabels({QStringLiteral("Año"), QStringLiteral("Mes"), QStringLiteral("Concepto"),
                        QStringLiteral("Generado Por"), QStringLiteral("Fecha")});
  lv_->setStatusTip(QStringLiteral("Cálculos guardados"));
  lv_->installEventFilter(this);
  raiz->addWidget(lv_, 1);

  auto* botones = new QHBoxLayout;
  bElim_ = new QPushButton(textoO(117, "&Eliminar"));
  bElim_->setObjectName(QStringLiteral("bElim"));
  bElim_->setStatusTip(QStringLiteral("Elimina el cálculo seleccionado"));
  bEmitir_ = new QPushButton(textoO(126, "&Emitir"));
  bEmitir_->setObjectName(QStringLiteral("bEmitir"));
  bEmitir_->setStatusTip(QStringLiteral("Emite el listado detallado del cálculo seleccionado"));
  bCancelar_ = new QPushButton(textoO(102, "&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setStatusTip(QStringLiteral("Cierra la ventana"));
  // In a dialog, push buttons are auto-default, so Enter in a box could otherwise start a
  // calculation or a deletion.
  for (QPushButton* b : {bGenerar_, bElim_, bEmitir_, bCancelar_}) b->setAutoDefault(false);
  botones->addWidget(bElim_);
  botones->addWidget(bEmitir_);
  botones->addStretch();
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  status_ = new QStatusBar;
  status_->setObjectName(QStringLiteral("StatusBar1"));
  status_->setSizeGripEnabled(false);
  raiz->addWidget(status_);

  // The list's filter is already in place.
  for (QWidget* w :
       std::initializer_list<QWidget*>{cmb_[0], cmb_[1], cmb_[2], cmb_[3], bGenerar_, bElim_, bEmitir_, bCancelar_})
    w->installEventFilter(this);
  connect(bGenerar_, &QPushButton::clicked, this, [this] { bGenerar_Click(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(bEmitir_, &QPushButton::clicked, this, [this] { bEmitir_Click(); });
  // The window only hides; its opener unloads it.
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  // Only these two boxes decide which calculations are listed; a change of month or year needs no
  // reload.
  for (int i : {cmbBeneficiario, cmbSobre})
    connect(cmb_[i], &QComboBox::currentIndexChanged, this, [this] { LlenarListaCalculos(); });
  // A double click prints as the button does, and respects the button being disabled.
  connect(lv_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (Seleccionado() && bEmitir_->isEnabled()) bEmitir_Click();
  });
  resize(860, 480);
}

bool frmCalculosComisiones::eventFilter(QObject* objeto, QEvent* evento) {
  // The help text of the control that takes the focus, in the status bar.
  if (evento->type() == QEvent::FocusIn)
    if (auto* w = qobject_cast<QWidget*>(objeto)) status_->showMessage(w->statusTip());
  // Delete acts when the key is released over the list, and only while the button is enabled. That
  // release is consumed; the focus event above is not, so the control still receives it.
  if (objeto == lv_ && evento->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete && bElim_->isEnabled()) {
    bElim_Click();
    return true;
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

// An empty title becomes the product's name.
void frmCalculosComisiones::avisar(const QString& texto, int estilo, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? TextosFichas::producto() : titulo);
}

// There is no single record to load, so opening always succeeds.
bool frmCalculosComisiones::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  return true;
}

void frmCalculosComisiones::local_MostrarCampos(bool) {
  // Parameters, list and buttons are always shown.
  CampoMostrar(true);
}

void frmCalculosComisiones::local_FocoPrimerCampo() {
  if (bCancelar_->isVisible() && bCancelar_->isEnabled()) bCancelar_->setFocus();
}

// Refills month and year and returns the boxes to their defaults. On 15 March 2024 the years run
// from 2014 to 2024, eleven entries, and the choice is February (index 1) of 2024 (index 10).
bool frmCalculosComisiones::LlenarCodigo() {
  const QDate hoy = ahoraServidor().date();
  qint32 anno = 0, mes = 0;
  CalculoComisionesMensuales::MesAnterior(hoy, anno, mes);
  {
    const QSignalBlocker b2(cmb_[cmbMes]);
    const QSignalBlocker b3(cmb_[cmbAnno]);
    cmb_[cmbAnno]->clear();
    for (int a = hoy.year() - 10; a <= hoy.year(); ++a) cmb_[cmbAnno]->addItem(QString::number(a));
    cmb_[cmbMes]->clear();
    for (int m = 1; m <= 12; ++m) cmb_[cmbMes]->addItem(FormatoValores::nombreMes(m));
    // The month before this one, in its own year: in January, December of
    // last year.
    cmb_[cmbMes]->setCurrentIndex(mes - 1);
    cmb_[cmbAnno]->setCurrentIndex(cmb_[cmbAnno]->findText(QString::number(anno)));
  }
  {
    // Resetting these boxes with signals on could load the list once for each; blocked, it is
    // loaded once by the call below.
    const QSignalBlocker b0(cmb_[cmbBeneficiario]);
    const QSignalBlocker b1(cmb_[cmbSobre]);
    cmb_[cmbBeneficiario]->setCurrentIndex(0);
    cmb_[cmbSobre]->setCurrentIndex(0);
  }
  LlenarListaCalculos();
  return true;
}

QString frmCalculosComisiones::CombinacionParametros() const {
  return CalculoComisionesMensuales::CombinacionParametros(cmb_[cmbBeneficiario]->currentIndex(),
                                                           cmb_[cmbSobre]->currentIndex());
}

// Always answers true: with no database or a failed read the list is simply left empty.
bool frmCalculosComisiones::LlenarListaCalculos() {
  // Rows and entries are cleared together, because a row's key is a position in listados_ and
  // means nothing against another load.
  lv_->clear();
  listados_.clear();
  if (!db_) return true;
  CalculoComisionesMensuales calculo(*db_);
  QList<CalculoMensualListado> lista;
  if (!calculo.ListarCalculos(static_cast<qint16>(cmb_[cmbBeneficiario]->currentIndex()),
                              static_cast<qint16>(cmb_[cmbSobre]->currentIndex()), lista))
    return true;
  const QString mascara = mascaraFecha();
  listados_ = lista;
  for (qsizetype i = 0; i < listados_.size(); ++i) {
    const CalculoMensualListado& c = listados_[i];
    auto* item = new QTreeWidgetItem(lv_);
    // The key is "_" plus the index, so the fourth entry gets "_3"; Seleccionado reads it back.
    item->setData(cAnno, Qt::UserRole, QStringLiteral("_%1").arg(i));
    item->setText(cAnno, QString::number(c.Anno));
    item->setText(cMes, FormatoValores::nombreMes(c.Mes));
    item->setText(cConcepto, c.Concepto);
    item->setText(cGeneradoPor, c.GeneradoPor);
    item->setText(cFecha, FormatoValores::formatear(c.FechaGeneracion, mascara));
    item->setToolTip(cConcepto, c.idCompania + QStringLiteral(": ") + c.Concepto);
  }
  return true;
}

// Drops the "_" and reads the rest as an index, "_3" giving entry 3; a bad or out-of-range key
// gives null. The pointer goes into listados_ and is valid only until the next
// LlenarListaCalculos, so callers copy the entry before longer work.
const CalculoMensualListado* frmCalculosComisiones::Seleccionado() const {
  const QList<QTreeWidgetItem*> s = lv_->selectedItems();
  if (s.isEmpty()) return nullptr;
  bool ok = false;
  const qsizetype i = s.front()->data(cAnno, Qt::UserRole).toString().mid(1).toLongLong(&ok);
  return ok && i >= 0 && i < listados_.size() ? &listados_[i] : nullptr;
}

void frmCalculosComisiones::bGenerar_Click() {
  if (!CalculoComisionesMensuales::CombinacionCalculada(cmb_[cmbBeneficiario]->currentIndex(),
                                                        cmb_[cmbSobre]->currentIndex())) {
    avisar(kNoImplementado, vb::Exclamation);
    return;
  }
  // The constants are passed rather than the box indices, so whatever passes the check above is
  // generated as this one combination.
  GenerarCalculo(CalculoComisionesMensuales::kBeneficiarioCliente,
                 CalculoComisionesMensuales::kSobreMontoVentaItemsTag);
}

// True means go on. sobrescribir becomes true only when saved calculations exist and the user
// agreed to replace them; it stays false when there are none, and a refusal answers false.
bool frmCalculosComisiones::ConfirmarSobreescritura(qint16 tipoBeneficiario, qint16 sobre, qint32 mes, qint32 anno,
                                                    bool& sobrescribir) {
  sobrescribir = false;
  if (!db_) return false;
  ParametrosCalculoMensual p;
  p.idCompania = compania_;
  p.TipoBeneficiario = tipoBeneficiario;
  p.Sobre = sobre;
  p.Anno = anno;
  p.Mes = mes;
  CalculoComisionesMensuales calculo(*db_);
  bool hay = false;
  // A failed read stops the operation instead of passing for "nothing saved", which would skip the
  // question.
  if (!calculo.HayCalculos(p, hay)) {
    avisar(QStringLiteral("No se pudieron leer los cálculos guardados: ") + calculo.UltimoError(), vb::Exclamation);
    return false;
  }
  if (!hay) return true;
  // The second button, No, is the default, so a hasty Enter replaces nothing.
  if (ServicioMensajes::MsgBox(kSobreescribir, vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               TextosFichas::producto()) != vb::Yes)
    return false;
  sobrescribir = true;
  return true;
}

void frmCalculosComisiones::GenerarCalculo(qint16 tipoBeneficiario, qint16 sobre) {
  if (!db_) return;
  ParametrosCalculoMensual p;
  p.idCompania = compania_;
  p.TipoBeneficiario = tipoBeneficiario;
  p.Sobre = sobre;
  // The index counts from 0, so February, index 1, becomes month 2. With nothing selected the
  // index is -1 and the month 0, which the check below rejects.
  p.Mes = cmb_[cmbMes]->currentIndex() + 1;
  bool ok = false;
  // The year comes from the text, since its index only counts from the first year offered.
  p.Anno = cmb_[cmbAnno]->currentText().toInt(&ok);
  if (!ok || p.Mes < 1) return;
  // The question comes first; the replacement and the new rows are then
  // written together or not at all.
  bool sobrescribir = false;
  if (!ConfirmarSobreescritura(tipoBeneficiario, sobre, p.Mes, p.Anno, sobrescribir)) return;
  p.GeneradoPor = UsuarioActual::nombre();
  // Taken after the question, so the time the user spends answering is not part of the generation
  // date.
  p.FechaGeneracion = ahoraServidor();
  CalculoComisionesMensuales calculo(*db_);
  qint32 filas = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // sobrescribir carries the user's answer. When it is false because nothing was saved at the
  // time, rows stored since by another station come back as a result of their own instead of being
  // replaced unasked.
  const auto r = calculo.Generar(p, sobrescribir, filas);
  // Restored before any message, so the boxes below do not appear under the wait cursor.
  QApplication::restoreOverrideCursor();
  switch (r) {
    case CalculoComisionesMensuales::Resultado::Hecho:
      avisar(textoO(kCalculadas, "Comisiones Calculadas con éxito"), vb::Information);
      break;
    case CalculoComisionesMensuales::Resultado::SinMovimientos:
      avisar(textoO(kSinMovimientos, "No se encontraron movimientos"), vb::Exclamation);
      break;
    case CalculoComisionesMensuales::Resultado::GeneradoPorOtraEstacion:
      avisar(QStringLiteral("Otra estación guardó cálculos de ese mes mientras tanto; no se modificaron. Genere "
                            "de nuevo para sobreescribirlos."),
             vb::Exclamation);
      break;
    case CalculoComisionesMensuales::Resultado::Fallido:
      avisar(QStringLiteral("No se pudieron guardar las comisiones calculadas; no se modificó nada: ") +
                 calculo.UltimoError(),
             vb::Exclamation);
      // Nothing was written, so the list is not reloaded. The other results reload it, which also
      // brings in what another station saved.
      return;
  }
  LlenarListaCalculos();
}

// Needs the right, a selected row and a confirmation, in that order, and the Delete key takes this
// same path. No is again the default answer.
void frmCalculosComisiones::bElim_Click() {
  if (!PermitirEliminar()) {
    avisar(textoO(kNoSePermiteEliminar, "No se permite eliminar"), vb::Exclamation, windowTitle());
    return;
  }
  const CalculoMensualListado* s = Seleccionado();
  if (!s) {
    avisar(textoO(kSeleccionePrimero, "Seleccione primero un elemento de la lista"), vb::Exclamation);
    return;
  }
  if (ServicioMensajes::MsgBox(textoO(kSeguroEliminar, "¿Seguro desea eliminar este elemento?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  if (!db_) return;
  // Works on a copy, so the deletion does not depend on listados_ keeping its contents.
  const CalculoMensualListado c = *s;
  CalculoComisionesMensuales calculo(*db_);
  qint32 filas = 0;
  if (!calculo.EliminarCalculo(c, filas)) {
    avisar(QStringLiteral("No se pudo eliminar el cálculo: ") + calculo.UltimoError(), vb::Exclamation);
    return;
  }
  // The deletion ran but matched no rows. The user is told, and the reload below removes the stale
  // line.
  if (filas == 0)
    avisar(QStringLiteral("El cálculo ya no estaba guardado: otra estación lo eliminó o lo reemplazó."),
           vb::Exclamation);
  LlenarListaCalculos();
}

void frmCalculosComisiones::bEmitir_Click() {
  const CalculoMensualListado* s = Seleccionado();
  if (!s) {
    avisar(textoO(kSeleccionePrimero, "Seleccione primero un elemento de la lista"), vb::Exclamation);
    return;
  }
  // Copied before the staff prompt opens: a reload while it is open would leave the pointer
  // dangling.
  const CalculoMensualListado c = *s;
  const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
  // Tested before the prompt, so the user is not asked for a person when nothing can be printed.
  if (!reportes || !reportes->Disponible()) {
    avisar(QStringLiteral("La impresión de reportes no está disponible en esta instalación."), vb::Exclamation);
    return;
  }
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = QStringLiteral("idPersonal");
  p.sqlLlenar = QStringLiteral("Personal");
  p.titulo = textoO(kTituloPersonal, "Personal");
  p.permitirBuscar = false;
  p.padre = this;
  QString personal;
  // The chosen code arrives in personal; a false answer ends the command without a message.
  if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, personal)) return;
  if (!db_) return;
  CalculoComisionesMensuales calculo(*db_);
  bool existe = false;
  // Checked again after the prompt, since another station may have deleted the calculation while
  // the list stood on screen. A failed read and a missing calculation both end in a beep, with no
  // report.
  if (!calculo.ExisteCalculo(c, existe) || !existe) {
    QApplication::beep();
    return;
  }
  const QString titulo = textoO(kTituloListado, "Listado detallado de Comisiones");
  // The person's code is trimmed before it goes into the report request.
  reportes->Reporte(CalculoComisionesMensuales::SolicitudListado(c, personal.trimmed(), titulo));
}
