// The keyboard point of sale's line entry fields.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <utility>

#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "ServiciosRegistroFichas.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "campos/ReglasCampos.h"
#include "companias/PaisesCompania.h"
#include "fichas/ui/CajaCodigo.h"
#include "cobros/ChequeosVenta.h"
#include "contexto/DatosPreciosImpuestos.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "patrones/ui/frmDesglosarPatrones.h"
#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/AutorizacionEntradaPos.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "pos01/ui/TeclasEntradaPos.h"
#include "pos01/ui/frmPos01.h"
#include "pos01/EntornoPos01.h"
#include "venta/clsRegistroVenta.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr qint32 kFichaItems = 2;
// Pictures of the shared icon set on the customer row's small buttons.
constexpr qint32 kIconoAbrirCliente = 101;
constexpr qint32 kIconoFijarDeposito = 55;
constexpr int kAgregar = 120;            // "A&gregar"
constexpr int kModificar = 119;          // "&Modificar"
constexpr int kSeleccioneElemento = 10016;  // "Seleccione primero un elemento de la lista"

// The money boxes of the entry row show two decimals.
QString MascaraCaja() { return ReglasCampos::mascaraMoneda(2); }

void Enfocar(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// Shift or Ctrl alone, as the arrows hand the focus back to the article box.
bool SoloShiftOCtrl(Qt::KeyboardModifiers m) {
  m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return m == Qt::ShiftModifier || m == Qt::ControlModifier;
}

bool EsFlecha(int tecla) { return tecla == Qt::Key_Up || tecla == Qt::Key_Down; }
bool EsEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

// A result of the field rules on its box: the text, the beep, the message.
void Aplicar(const CamposEntradaPos::Resultado& r, QLineEdit* caja) {
  if (r.Texto) {
    caja->setText(*r.Texto);
    caja->selectAll();
  }
  if (r.Pitido) CamposFormulario::pitar();
  // The reason of a refusal is shown on the box itself.
  if (!r.Mensaje.isEmpty()) CamposFormulario::mostrarGlobo(caja, r.Mensaje);
}

// While a scanned line is added at once, a question or message on the way
// (the stock that cannot give it, a refusal) first opens the entry row, so
// it is asked with the line shown as before; the service set before takes
// the question.
class MensajesConFilaAbierta : public IServicioMensajes {
 public:
  explicit MensajesConFilaAbierta(std::function<void()> abrir)
      : abrir_(std::move(abrir)), previo_(ServicioMensajes::establecido()) {
    ServicioMensajes::establecer(this);
  }
  ~MensajesConFilaAbierta() override { ServicioMensajes::establecer(previo_); }
  MensajesConFilaAbierta(const MensajesConFilaAbierta&) = delete;
  MensajesConFilaAbierta& operator=(const MensajesConFilaAbierta&) = delete;

  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    abrir_();
    const Previo p(previo_, this);
    return ServicioMensajes::actual().MsgBox(texto, estilo, titulo);
  }
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override {
    abrir_();
    const Previo p(previo_, this);
    return ServicioMensajes::actual().InputBox(texto, titulo, valor);
  }

 private:
  // The service set before answers (a nested question included) until the
  // question is over.
  struct Previo {
    Previo(IServicioMensajes* previo, IServicioMensajes* este) : este_(este) { ServicioMensajes::establecer(previo); }
    ~Previo() { ServicioMensajes::establecer(este_); }
    IServicioMensajes* este_;
  };
  std::function<void()> abrir_;
  IServicioMensajes* previo_;
};

}  // namespace

EstadoEntradaPos& frmPos01::EstadoEntrada() {
  if (!mEstadoEntrada) mEstadoEntrada = std::make_shared<EstadoEntradaPos>();
  return *mEstadoEntrada;
}

void frmPos01::cmbCodigo_Validate(bool& Cancel) {
  Cancel = false;
  // The box is disabled while a sale is open: only a new customer is taken.
  if (!cmbCodigo_->isEnabled()) return;
  // A customer code is as long as the company country's tax id; an unknown
  // one is refused (the window never adds customers itself).
  const qint16 longitud =
      PaisesCompania::LongitudIdentificacionFiscal(Servicio<ServiciosCompania>()->DatosCompania().idPais);
  CajaCodigo::CampoCodigoValidate(*this, Cancel, longitud, false);
}

void frmPos01::PrepararCamposEntrada() {
  if (mFiltroEntrada) return;
  mFiltroEntrada = new FiltroCampos(this);
  FormatearCamposMonto();
  // Enter moves as Tab: quantity, price, discount, then the add button.
  QWidget::setTabOrder(cmbItem_, txtCantidad_);
  QWidget::setTabOrder(txtCantidad_, txtPU_);
  QWidget::setTabOrder(txtPU_, txtDescuento_);
  QWidget::setTabOrder(txtDescuento_, bAgregar_);
  txtCantidad_->setMaxLength(3);
  // The quantity box filters its own keys (the negative sign follows the
  // sale's right) and refuses to be left with a beep and "1", not a message.
  mFiltroEntrada->resaltarAlEntrar(txtCantidad_);
  mFiltroEntrada->alValidar(txtCantidad_, [this](QWidget*, bool& cancelar) {
    const Monto antes = mLineaActual.Cant;
    const auto r = CamposEntradaPos::ValidarCantidad(txtCantidad_->text(), mVenta && mVenta->PermisoRenglonNegativo(),
                                                     EstadoEntrada(), mLineaActual);
    Aplicar(r, txtCantidad_);
    cancelar = r.Cancelar;
    if (!r.Aplicado) return;
    // A new quantity the stock cannot give is refused now, not after the
    // payment: the box gets back the quantity it had and keeps the focus.
    if (!ExistenciaLineaOK(mLineaActual)) {
      mLineaActual.Cant = antes;
      CamposEntradaPos::RecalcularImporte(mLineaActual);
      txtCantidad_->setText(QString::number(antes.aEntero64()));
      txtCantidad_->selectAll();
      cancelar = true;
    }
    MostrarImporte();
  });
  mFiltroEntrada->alValidar(txtPU_, [this](QWidget*, bool& cancelar) {
    const auto r = CamposEntradaPos::ValidarPrecio(txtPU_->text(), MascaraCaja(), EstadoEntrada(), mLineaActual);
    Aplicar(r, txtPU_);
    cancelar = r.Cancelar;
    if (r.Aplicado) MostrarImporte();
  });
  mFiltroEntrada->alValidar(txtDescuento_, [this](QWidget*, bool& cancelar) {
    const Monto alicuota = mVenta ? CamposEntradaPos::AlicuotaLinea(mLineaActual, mVenta->Renglones().IVARenglon())
                                  : Monto();
    const auto r = CamposEntradaPos::ValidarDescuento(txtDescuento_->text(), alicuota, MascaraCaja(),
                                                      EstadoEntrada(), mLineaActual);
    Aplicar(r, txtDescuento_);
    cancelar = r.Cancelar;
    if (r.Aplicado) MostrarImporte();
  });
  // Leaving the customer box with a code opens the sale for it, as Enter does.
  mFiltroEntrada->alValidar(cmbCodigo_, [this](QWidget*, bool& cancelar) {
    if (cmbCodigo_->currentText().trimmed().isEmpty()) return;
    cmbCodigo_Validate(cancelar);
  });
  mFiltroEntrada->alValidar(cmbItem_, [this](QWidget*, bool& cancelar) {
    // Enter and the search resolve the code themselves; leaving the box
    // resolves only a code not resolved yet.
    if (cmbItem_->currentText().trimmed().isEmpty() || cmbItem_->currentText() == mCodigoResuelto) return;
    cmbItem_Validate(cancelar);
  });
  connect(mFiltroEntrada, &FiltroCampos::modificado, this, [this](QWidget* caja) {
    EstadoEntradaPos& e = EstadoEntrada();
    if (caja == txtCantidad_) e.CantidadEditada = true;
    if (caja == txtPU_) e.PrecioEditado = true;
    if (caja == txtDescuento_) e.DescuentoEditado = true;
  });
  mTeclasEntrada = new TeclasEntradaPos([this](QWidget* caja, QEvent* e) { return TeclaEntrada(caja, e); }, this);
  PrepararPanelTotales();
  for (QWidget* w : std::initializer_list<QWidget*>{cmbCodigo_, cmbItem_, txtCantidad_, txtPU_, txtDescuento_,
                                                    cmbVendedor_, cmbDeposito_})
    mTeclasEntrada->vigilar(w);
}

void frmPos01::AsignarIconos() {
  CodeJockDrawable::AsignarIconoControl(bAbrirCliente_, kIconoAbrirCliente, TamanoBaseIcono16);
  CodeJockDrawable::AsignarIconoControl(bFijarDeposito_, kIconoFijarDeposito, TamanoBaseIcono16);
}

void frmPos01::FormatearCamposMonto() {
  if (!mFiltroEntrada) return;
  for (QLineEdit* caja : {txtImporte_, txtDescuento_, txtPU_}) mFiltroEntrada->moneda(caja, 2);
  txtImporte_->setReadOnly(true);
  txtImporte_->setFocusPolicy(Qt::NoFocus);
}

void frmPos01::LimpiarMarcasEntrada() {
  EstadoEntradaPos& e = EstadoEntrada();
  e.CantidadEditada = false;
  e.PrecioEditado = false;
  e.DescuentoEditado = false;
  e.DescuentoDePorcentaje = false;
  e.EditandoLineaListada = false;
}

void frmPos01::EntradaLineaRepintada(const LineaVenta& linea, bool, bool Limpiar) {
  if (&linea != &mLineaActual) mLineaActual = Limpiar ? mLineaVacia : linea;
  if (Limpiar) {
    mCodigoResuelto.clear();
    txtImporte_->clear();
    return;
  }
  MostrarImporte();
}

void frmPos01::cmbVendedor_Enter() {
  if (cmbDeposito_->count() < 2) {
    Enfocar(bEmitir_);
    Enfocar(cmbItem_);
    return;
  }
  Enfocar(cmbDeposito_);
}

bool frmPos01::ValidarCamposEntrada() {
  // The boxes left before were checked on leaving; the one still holding
  // the focus is checked here.
  for (QWidget* caja : {static_cast<QWidget*>(txtCantidad_), static_cast<QWidget*>(txtPU_),
                        static_cast<QWidget*>(txtDescuento_)})
    if (mFiltroEntrada && caja->hasFocus() && !mFiltroEntrada->validar(caja)) return false;
  return true;
}

bool frmPos01::AutorizarPrecioDescuento() {
  if (!mVenta) return false;
  // The authorisation is asked with the row open.
  if (EstadoEntrada().PrecioCambiadoManual || EstadoEntrada().DescuentoCambiadoManual) AbrirFilaEntrada();
  return AutorizacionEntradaPos::Autorizar(EstadoEntrada(), mVenta->PermitirCambiarPrecio(), mVenta->PDesG(),
                                           *entorno_);
}

void frmPos01::AgregarLineaActual() {
  if (!mVenta) return;
  EstadoEntradaPos& e = EstadoEntrada();
  qint32 maximo = 0;
  // A weighed line keeps the scale's quantity.
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!mLineaActual.UtilizaBalanzaVenta && db) maximo = ChequeosVenta(*db).MaxCantidadRenglonVenta(mLineaActual.idItem);
  // A scanned code carries its pattern cell; otherwise the quantity is
  // broken into the pattern's cells, and that total is the quantity.
  if (!mLineaActual.Patron.idPatron.isEmpty()) {
    mLineaActual.Patron.Cantidad = static_cast<qint32>(mLineaActual.Cant.aEntero64());
    if (e.PosicionPatron == 0) {
      if (!CeldasPatron(mLineaActual.Patron)) return;
      mLineaActual.Cant = Monto::desdeEntero(mLineaActual.Patron.Cantidad);
      if (mLineaActual.Cant.esCero()) return;
      txtCantidad_->setText(QString::number(mLineaActual.Patron.Cantidad));
    }
    e.PosicionPatron = 0;
  }
  RepintarLineaVenta(mLineaActual, true, false);
  const qint32 editado = e.EditandoLineaListada ? IndiceLineaSeleccionada(false) : 0;
  // The quantity the line will have once its department has fixed it.
  LineaVenta prueba = mLineaActual;
  prueba.Cant = CamposEntradaPos::CantidadDepartamento(prueba.Cant, maximo, prueba.UtilizaBalanzaVenta);
  if (!ExistenciaLineaOK(prueba)) return;
  const auto r = AgregadoLineaPos::Agregar(*mVenta, mLineaActual, e, cmbDeposito_->currentText(), mAgruparRenglon,
                                           maximo, editado);
  mExistencia.Olvidar();
  if (!r.Agregada) return;
  if (editado)
    RepintarLista(editado, false);
  else
    RepintarLista(0, r.RepintarTodo);
}

void frmPos01::EscanearYAgregar() {
  mEscaneoDirecto = true;
  {
    MensajesConFilaAbierta mensajes([this] { AbrirFilaEntrada(); });
    bool cancelar = false;
    cmbItem_Validate(cancelar);
    if (!cancelar) {
      EstadoEntrada().EditandoLineaListada = false;
      bAgregar_Click();
    }
  }
  // A line that was not added (a box refused it, an authorisation denied)
  // waits in the open row.
  AbrirFilaEntrada();
}

void frmPos01::AbrirFilaEntrada() {
  mEscaneoDirecto = false;
  if (!mFilaPorAbrir) return;
  RepintarLineaVenta(mLineaActual, true, false);
}

bool frmPos01::CeldasPatron(DatosPatron& patron) {
  AbrirFilaEntrada();
  if (PreguntarCeldasPatron) return PreguntarCeldasPatron(patron);
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db) return false;
  return frmDesglosarPatrones::PedirCeldasLinea(*db, patron, this);
}

void frmPos01::PedirDescripcion() {
  if (!mLineaActual.DescripcionModificable) return;
  AbrirFilaEntrada();
  Enfocar(txtCantidad_);
  bool modificado = false;
  const QString texto =
      PreguntarDescripcion
          ? PreguntarDescripcion(mLineaActual.Descripcion, modificado)
          : frmPromptDescripcion::PedirDescripcion(mLineaActual.Descripcion, QString(), 0, this, false, &modificado,
                                                   db_ ? db_ : Core::BaseDatosAplicacion());
  if (!modificado) return;
  mLineaActual.Descripcion = texto;
  mLineaActual.TieneDescripcionPersonal = true;
  RepintarLineaVenta(mLineaActual, true, false);
}

void frmPos01::BuscarArticulo() {
  if (!Agregar()) return;
  ServiciosRegistroFichas::BusquedaFicha b;
  b.ficha = kFichaItems;
  b.texto = cmbItem_->currentText();
  b.soloActivo = true;
  b.patronColumnas = mDisenoBusquedaItems;
  b.infoAdic01 = cmbDeposito_->currentText();
  b.infoAdic02 = mCodigoPredeterminado;
  // So the list can show the prices with tax.
  b.infoAdic03 = (Monto(1) + mAlicuotaPredeterminada).toString();
  ServiciosBusquedaFichas::PeticionBusqueda p;
  p.sql = Servicio<ServiciosRegistroFichas>()->CadenaBusquedaFicha(b);
  mDisenoBusquedaItems = b.patronColumnas;
  p.anchosColumnas = mDisenoBusquedaItems;
  p.origen = this;
  p.ordenClave = QStringLiteral("_vpos");
  QString elegido;
  if (p.sql.isEmpty() || !Servicio<ServiciosBusquedaFichas>()->MostrarVentanaBusqueda(p, elegido, nullptr)) return;
  if (elegido.isEmpty()) return;
  cmbItem_->setEditText(elegido);
  bool cancelar = false;
  cmbItem_Validate(cancelar);
  if (cancelar) return;
  Enfocar(cmbItem_);
  EstadoEntrada().EditandoLineaListada = false;
  bAgregar_Click();
}

void frmPos01::RepintarLista(qint32 indice, bool LimpiarPrimero) {
  // Only the edited row, or the appended rows, are painted again: the rows
  // already listed are not laid out again for every scanned code.
  modeloVenta_->Repintar(mVenta ? &mVenta->Renglones() : nullptr, indice, LimpiarPrimero);
  const qint32 n = mVenta ? mVenta->Renglones().Renglones() : 0;
  lblRenglones_->setText(CamposEntradaPos::Contador(n, mVenta ? mVenta->Renglones().Piezas() : Monto()));
  bValidar_->setEnabled(n > 0);
}

qint32 frmPos01::IndiceLineaSeleccionada(bool Avisar) {
  const qint32 fila = FilaSeleccionada();
  if (fila < 0) {
    if (Avisar) ServicioMensajes::MsgBox(cadena(kSeleccioneElemento), vb::Exclamation, CaptionVentana());
    return 0;
  }
  return modeloVenta_->IndiceLinea(fila);
}

void frmPos01::EditarLinea(qint32 indice) {
  if (!mVenta || !mVenta->Renglones().DevolverLineaVentaT(indice, mLineaActual)) return;
  EstadoEntrada().EditandoLineaListada = true;
  cmbDeposito_->setCurrentText(mLineaActual.idDeposito);
  cmbItem_->setEditText(mLineaActual.idItem);
  mCodigoResuelto = mLineaActual.idItem;
  RepintarLineaVenta(mLineaActual, true, false);
  bAgregar_->setText(cadena(kModificar));
  Enfocar(txtCantidad_);
}

void frmPos01::MasInformacion() {
  if (!mVenta || FilaSeleccionada() < 0) return;
  EnfocarBotones();
  const qint32 i = IndiceLineaSeleccionada(false);
  if (i > 0) mVenta->Renglones().MasInfoRenglon(i);
}

void frmPos01::EnfocarBotones() {
  Enfocar(bEmitir_);
  Enfocar(bValidar_);
}

void frmPos01::MostrarImporte() {
  const QString importe = FormatoValores::formatear(CamposEntradaPos::RecalcularImporte(mLineaActual), MascaraCaja());
  if (txtImporte_->text() != importe) txtImporte_->setText(importe);
}

void frmPos01::cmbItem_Validate(bool& Cancel) {
  Cancel = false;
  if (!mVenta) return;
  EstadoEntradaPos& e = EstadoEntrada();
  QString codigo = cmbItem_->currentText();
  mVenta->AgregarLineaFormularioVenta(*this, e.ClienteExento, mAgruparRenglon, e.cache_idLista, false, QString(),
                                      Monto(1), e.SeleccionProductoPorBarcode, e.PosicionPatron, e.SerialObtenido,
                                      e.AgregandoLinea, mLineaActual, Agregar(), codigo, Cancel);
  if (codigo != cmbItem_->currentText()) cmbItem_->setEditText(codigo);
  if (Cancel) return;
  // The scanned item is refused at once when the stock cannot give it:
  // the row is cleared and the code stays in the box.
  if (!ExistenciaLineaOK(mLineaActual)) {
    Cancel = true;
    RepintarLineaVenta(mLineaVacia, false, true);
    cmbItem_->setEditText(codigo);
    if (QLineEdit* le = cmbItem_->lineEdit()) le->selectAll();
    return;
  }
  mCodigoResuelto = codigo;
  MostrarImporte();
}

bool frmPos01::ExistenciaLineaOK(const LineaVenta& linea) {
  if (!mVenta || linea.idItem.isEmpty()) return true;
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db) return true;
  const qint32 editado = EstadoEntrada().EditandoLineaListada ? IndiceLineaSeleccionada(false) : 0;
  return mExistencia.LineaOK(*mVenta, *db, linea, cmbDeposito_->currentText(), entorno_->InventarioActual(), editado);
}

bool frmPos01::TeclaHaciaArticulo(QComboBox* caja, QKeyEvent* k) {
  const QString texto = k->text();
  if (!Agregar() || !cmbItem_->isEnabled() || texto.isEmpty() || texto.at(0).unicode() < 0x20 ||
      (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  // The box's own search runs over the keys of one burst, as the box's.
  const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
  const bool seguida = ahora - mUltimaTeclaCaja <= QApplication::keyboardInputInterval();
  mUltimaTeclaCaja = ahora;
  // Keys of a burst already handed to the article box follow it there.
  if (caja == mCajaBuscada && mBusquedaCaja.isNull() && seguida) {
    Enfocar(cmbItem_);
    cmbItem_->setEditText(cmbItem_->currentText() + texto);
    return true;
  }
  if (caja != mCajaBuscada || !seguida) {
    mCajaBuscada = caja;
    mBusquedaCaja = QStringLiteral("");
    mIndiceAntesBusqueda = caja->currentIndex();
  }
  const QString buscado = mBusquedaCaja + texto;
  for (int i = 0; i < caja->count(); ++i)
    if (caja->itemText(i).startsWith(buscado, Qt::CaseInsensitive)) {
      mBusquedaCaja = buscado;
      return false;
    }
  caja->setCurrentIndex(mIndiceAntesBusqueda);
  // A null search marks the burst as the article box's.
  mBusquedaCaja = QString();
  Enfocar(cmbItem_);
  cmbItem_->setEditText(buscado);
  return true;
}

bool frmPos01::TeclaEntrada(QWidget* caja, QEvent* ev) {
  EstadoEntradaPos& e = EstadoEntrada();
  if (ev->type() == QEvent::MouseButtonRelease) {
    if (caja == txtImpuesto_ && mVenta) mVenta->FormularioDesglosarImpuesto(Agregar());
    return false;
  }
  if (ev->type() == QEvent::FocusIn) {
    // Coming back to a box starts its search afresh.
    if (caja == cmbVendedor_ || caja == cmbDeposito_) mCajaBuscada = nullptr;
    if (caja == cmbCodigo_) {
      // Waiting for the next customer: the customer display rests.
      VisorEnReposo();
    } else if (caja == cmbItem_) {
      mExistencia.Olvidar();
      bAgregar_->setText(cadena(kAgregar));
      RepintarLineaVenta(mLineaVacia, false, true);
      e.AlEnfocarArticulo();
    } else if (caja == txtCantidad_) {
      cmbItem_->setEnabled(false);
      e.AlEnfocarCantidad();
    } else if (caja == txtPU_) {
      cmbItem_->setEnabled(false);
      e.AlEnfocarPrecio();
      if (txtPU_->isReadOnly() && mVenta && mVenta->PermitirCambiarPrecio()) {
        CamposFormulario::pitar();
        return false;
      }
      txtPU_->setText(mLineaActual.PrecioUnitario.aTextoLocal());
      txtPU_->selectAll();
    } else if (caja == txtDescuento_) {
      cmbItem_->setEnabled(false);
      e.AlEnfocarDescuento();
      if (txtDescuento_->isReadOnly() && mVenta && mVenta->PermitirAplicarDescuento()) {
        CamposFormulario::pitar();
        return false;
      }
      txtDescuento_->setText(mLineaActual.DescuentoUnitario.aTextoLocal());
      txtDescuento_->selectAll();
    }
    return false;
  }
  auto* k = static_cast<QKeyEvent*>(ev);
  const int tecla = k->key();
  const QString texto = k->text();

  if (caja == cmbCodigo_) {
    if (!EsEnter(tecla)) return false;
    // Enter takes the code (a known customer, "DEF" included, opens the
    // sale) and moves on to the sale's first field.
    bool cancelar = false;
    cmbCodigo_Validate(cancelar);
    if (!cancelar && Agregar()) local_FocoPrimerCampo();
    return true;
  }

  if (caja == cmbVendedor_ || caja == cmbDeposito_) {
    if (!EsEnter(tecla)) return TeclaHaciaArticulo(static_cast<QComboBox*>(caja), k);
    mCajaBuscada = nullptr;
    if (caja == cmbVendedor_)
      cmbVendedor_Enter();
    else {
      Enfocar(bEmitir_);
      Enfocar(cmbItem_);
    }
    return true;
  }

  if (caja == cmbItem_) {
    if (tecla == Qt::Key_Delete && cmbItem_->currentText().isEmpty()) {
      bElim_Click();
      return true;
    }
    if (EsEnter(tecla)) {
      if (!Agregar()) {
        CamposFormulario::pitar();
        return true;
      }
      if (!cmbItem_->currentText().trimmed().isEmpty()) {
        EscanearYAgregar();
      } else if (FilaSeleccionada() >= 0) {
        ListaClick();
      }
      return true;
    }
    if (tecla == Qt::Key_Space && Agregar()) {
      BuscarArticulo();
      return true;
    }
    if (tecla == Qt::Key_Tab && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      // The row's boxes open only once the code is resolved, so the code is
      // resolved before the focus moves: Tab then lands in the quantity box
      // instead of skipping the still closed row.
      if (!cmbItem_->currentText().trimmed().isEmpty() && cmbItem_->currentText() != mCodigoResuelto) {
        bool cancelar = false;
        cmbItem_Validate(cancelar);
        if (cancelar) return true;
      }
      if (!txtCantidad_->isEnabled() || !txtCantidad_->isVisible()) return false;
      Enfocar(txtCantidad_);
      return true;
    }
    return false;
  }

  // Quantity, price and discount boxes.
  auto* edicion = static_cast<QLineEdit*>(caja);
  if (EsFlecha(tecla) && SoloShiftOCtrl(k->modifiers())) {
    cmbItem_->setEnabled(true);
    Enfocar(cmbItem_);
    QKeyEvent otra(QEvent::KeyPress, tecla, k->modifiers());
    TeclaEntrada(cmbItem_, &otra);
    return true;
  }
  if (caja == txtCantidad_) {
    if (EsFlecha(tecla) && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
      bool pitido = false;
      const qint32 v = CamposEntradaPos::PasoCantidad(txtCantidad_->text(), tecla == Qt::Key_Up, pitido);
      e.CantidadEditada = true;
      if (pitido) CamposFormulario::pitar();
      txtCantidad_->setText(QString::number(v));
      txtCantidad_->selectAll();
      return true;
    }
    if (EsEnter(tecla)) {
      // Enter goes on by the user's rights, as the add command decides
      // from the box it is pressed in (price when it may be changed, then
      // discount, else the line is added), whatever box is locked.
      if (mFiltroEntrada && !mFiltroEntrada->validar(txtCantidad_)) return true;
      if (bAgregar_->isEnabled()) bAgregar_Click();
      return true;
    }
    if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete) {
      e.CantidadEditada = true;
      return false;
    }
    if (texto.isEmpty() || texto.at(0).unicode() < 0x20 ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      return false;
    bool modificado = false;
    const int nueva = ReglasCampos::teclaNumero(texto.at(0).unicode(), txtCantidad_->text(),
                                                txtCantidad_->selectedText(),
                                                mVenta && mVenta->PermisoRenglonNegativo(), modificado);
    if (modificado) e.CantidadEditada = true;
    if (nueva == 0) {
      CamposFormulario::pitar();
      return true;
    }
    return false;
  }
  if (caja == txtPU_) {
    if (EsEnter(tecla)) {
      if (mFiltroEntrada && !mFiltroEntrada->validar(txtPU_)) return true;
      if (bAgregar_->isEnabled()) bAgregar_Click();
      return true;
    }
    if (texto.size() == 1 && CamposEntradaPos::EsSignoPorcentaje(texto.at(0).unicode())) {
      clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
      const auto redondeo = [db](const QString& lista, const Monto& precio) {
        return db ? DatosPreciosImpuestos::RedondearPrecioLista(*db, lista, precio) : precio;
      };
      const Monto alicuota =
          mVenta ? CamposEntradaPos::AlicuotaLinea(mLineaActual, mVenta->Renglones().IVARenglon()) : Monto();
      const auto r = CamposEntradaPos::PrecioConImpuesto(txtPU_->text(), mVenta && mVenta->PermitirCambiarPrecio(),
                                                         alicuota, redondeo, MascaraCaja(), e, mLineaActual);
      Aplicar(r, edicion);
      if (r.Aplicado) {
        MostrarImporte();
        if (!r.Cancelar) focusNextChild();
      }
      return true;
    }
    return false;
  }
  if (caja == txtDescuento_) {
    if (EsEnter(tecla)) {
      if (mFiltroEntrada && !mFiltroEntrada->validar(txtDescuento_)) return true;
      if (bAgregar_->isEnabled()) bAgregar_Click();
      return true;
    }
    if (texto.size() == 1 && CamposEntradaPos::EsSignoPorcentaje(texto.at(0).unicode())) {
      const Monto alicuota =
          mVenta ? CamposEntradaPos::AlicuotaLinea(mLineaActual, mVenta->Renglones().IVARenglon()) : Monto();
      const auto r =
          CamposEntradaPos::DescuentoPorcentaje(txtDescuento_->text(), alicuota, MascaraCaja(), e, mLineaActual);
      Aplicar(r, edicion);
      if (r.Aplicado) {
        MostrarImporte();
        if (!r.Cancelar && bAgregar_->isEnabled()) bAgregar_Click();
      }
      return true;
    }
  }
  return false;
}
