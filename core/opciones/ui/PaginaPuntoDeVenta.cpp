/*
 * Edits the point-of-sale settings, which are spread over several stores: options, registry
 * numbers, database variables and the workstation object. The constructor builds the controls,
 * Cargar fills them from the stores and Guardar writes them back in a fixed order, stopping at the
 * first refused write it checks. Validar and Guardar share numerosValidos, which must pass before
 * numeroCaja is used on a box. chk27 decides whether the button sizes are fixed: it enables their
 * boxes, has them checked and chooses between storing them and storing 0. depositosLeidos_ carries
 * the outcome of the last warehouse query from loading to saving.
 */
#include "opciones/ui/PaginaPuntoDeVenta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "opciones/DisposicionPuntoDeVenta.h"
#include "opciones/TopeConsumidorFinal.h"
#include "ui/clsDBControles.h"

namespace {
// These names are the keys of the saved values; changing one leaves the value saved under the old
// name unread.
const QString kSeccionDisposicion = QStringLiteral("DisposicionPos");
const QString kSeccionLocales = QStringLiteral("Opciones Locales");
const QString kMostrarPreciosVPO = QStringLiteral("POS: Mostrar Precios en VPO");
const QString kBuscarSoloCodigo = QStringLiteral("POS: Buscar Solo Por Codigo");
// Database variables: MBX and MBY hold the button width and height, MBT the text size and MBC the
// maximum number of columns.
const QString kMBX = QStringLiteral("MBX");
const QString kMBY = QStringLiteral("MBY");
const QString kMBT = QStringLiteral("MBT");
const QString kMBC = QStringLiteral("MBC");

QString valorDisposicion(int slot) { return QStringLiteral("POS") + QString::number(slot); }
// Turns unreadable text into 0, so it may only be used on a box that numerosValidos has passed.
qint32 numeroCaja(const QLineEdit* caja) { return ReglasCampos::leerNumero(caja->text().trimmed()).value_or(0); }
}  // namespace

PaginaPuntoDeVenta::PaginaPuntoDeVenta(QWidget* parent) : PaginaOpcionesComun(parent) {
  chk3 = casilla(QStringLiteral("Mostrar precio neto más impuesto en los renglones"), QStringLiteral("chk_3"));

  auto* deposito = new QFormLayout;
  // Left empty here, because the warehouses need the database that arrives with Cargar.
  cmbDeposito = lista({}, QStringLiteral("cmbDeposito"));
  deposito->addRow(QStringLiteral("Iniciar Punto de Venta con depósito:"), cmbDeposito);
  cuerpo()->addLayout(deposito);

  auto* confirmar = new QGroupBox(QStringLiteral("Solicitar o mostrar confirmación para:"), this);
  auto* c = new QVBoxLayout(confirmar);
  // casilla creates the box under the page; adding it to c moves it under the group box, where
  // aplicarEdicion still finds it.
  chk4 = casilla(QStringLiteral("&Validar venta"), QStringLiteral("chk_4"), c);
  chk5 = casilla(QStringLiteral("Validar venta en &Efectivo"), QStringLiteral("chk_5"), c);
  chk6 = casilla(QStringLiteral("Transacción Realizada OK"), QStringLiteral("chk_6"), c);
  chk7 = casilla(QStringLiteral("E&mitir Factura"), QStringLiteral("chk_7"), c);
  cuerpo()->addWidget(confirmar);

  auto* consumidor = new QFormLayout;
  txtUTConsumidorFinal = cajaNumero(QStringLiteral("txtUTConsumidorFinal"));
  txtUTConsumidorFinal->setToolTip(
      QStringLiteral("Una venta al cliente DEF hasta este monto en unidades tributarias se factura sin pedir la "
                     "cédula ni la dirección del comprador (Venezuela). Con 0 siempre se piden."));
  consumidor->addRow(QStringLiteral("Factura a consumidor final sin identificar hasta (U.T.):"), txtUTConsumidorFinal);
  cuerpo()->addLayout(consumidor);

  chk9 = casilla(QStringLiteral("Generar descuento automáticamente para suprimir &Decimales"), QStringLiteral("chk_9"));
  chk10 = casilla(QStringLiteral("Imprimir Automáticamente Factura al Validar la Venta"), QStringLiteral("chk_10"));
  chk31 = casilla(QStringLiteral("Ofrecer Impresión de Documento de Garantía al Validar la Venta"),
                  QStringLiteral("chk_31"));
  chk31->setToolTip(QStringLiteral("Cuando se valide una venta se genera un documento de garantía para el cliente"));
  chk22 = casilla(QStringLiteral("Mostrar precios al buscar Artículos en \"Ventas por Oficina\""),
                  QStringLiteral("chk_22"));
  chk22->setToolTip(QStringLiteral("Al pulsar la barra espaciadora en el campo de artículo de Ventas por Oficina, "
                                   "la lista de búsqueda incluye el precio DEF y la existencia DEF."));
  chk24 = casilla(QStringLiteral("Buscar clientes únicamente por código en \"Ventas por Oficina\""),
                  QStringLiteral("chk_24"));
  chk24->setToolTip(QStringLiteral("Al escribir un código de cliente y pulsar Enter en Ventas por Oficina, la "
                                   "búsqueda mira solo el código del cliente."));

  auto* disposicion = new QGroupBox(QStringLiteral("Disposición de los Botones de Punto de Venta:"), this);
  auto* d = new QFormLayout(disposicion);
  for (int slot : kSlots) {
    // The array is indexed by the slot number itself, not by the position in kSlots.
    cmbDisp[static_cast<std::size_t>(slot)] = lista({}, QStringLiteral("cmbDisp_%1").arg(slot));
    const QString etiqueta = slot == DisposicionPuntoDeVenta::kSlotTareaF11   ? QStringLiteral("Botón F11:")
                             : slot == DisposicionPuntoDeVenta::kSlotTareaF12 ? QStringLiteral("Botón F12:")
                                                                   : QStringLiteral("Botón %1:").arg(slot);
    d->addRow(etiqueta, cmbDisp[static_cast<std::size_t>(slot)]);
  }
  cuerpo()->addWidget(disposicion);

  chk27 = casilla(QStringLiteral("Fijar el tamaño de los botones del MenuBoard o Botonera"), QStringLiteral("chk_27"));
  auto* tamanos = new QFormLayout;
  // This order fixes the indexes used when loading, checking and saving: 0 width, 1 height, 2 text
  // size, 3 columns.
  const std::array<QString, 4> etiquetas = {QStringLiteral("Ancho:"), QStringLiteral("Altura:"),
                                            QStringLiteral("Tamaño del texto (Puntos):"),
                                            QStringLiteral("Máximo columnas botones:")};
  for (std::size_t i = 0; i < txtTamanoBotonesMB.size(); ++i) {
    txtTamanoBotonesMB[i] = cajaNumero(QStringLiteral("txtTamanoBotonesMB_%1").arg(i));
    etiquetasTamano_[i] = new QLabel(etiquetas[i], this);
    tamanos->addRow(etiquetasTamano_[i], txtTamanoBotonesMB[i]);
  }
  pixels_ = new QLabel(QStringLiteral("(Pixels)"), this);
  tamanos->addRow(QString(), pixels_);
  cmbTamanoMesaRest = lista({QStringLiteral("Mediano"), QStringLiteral("Grande")}, QStringLiteral("cmbTamanoMesaRest"));
  tamanos->addRow(QStringLiteral("Tamaño iconos de mesas Restaurant:"), cmbTamanoMesaRest);
  cuerpo()->addLayout(tamanos);

  connect(chk27, &QCheckBox::toggled, this, [this] { HabilitarTamanoBotones(); });
  LlenarListasDisposicion();
  HabilitarTamanoBotones();
}

// The result is an index into the slot's list, 1 for slot 4 and for F12 and 0 for the others.
int PaginaPuntoDeVenta::DisposicionPredeterminada(int slot) {
  return slot == 4 || slot == DisposicionPuntoDeVenta::kSlotTareaF12 ? 1 : 0;
}

bool PaginaPuntoDeVenta::LlenarDepositos(const ContextoOpciones& c) {
  // Cleared first, so that an early return cannot leave true from a previous load.
  depositosLeidos_ = false;
  cmbDeposito->clear();
  if (!c.db) return false;
  // A database without the stock tables has no warehouses to offer; the
  // page still opens.
  if (!c.db->ExisteTabla(QStringLiteral("Depositos"))) return false;
  // Ordered by code, so "the first warehouse" is the same on every engine.
  depositosLeidos_ = clsDBControles(*c.db).LlenarComboBox_ListBox(
      QStringLiteral("SELECT idDeposito FROM Depositos ORDER BY idDeposito"), cmbDeposito,
      QStringLiteral("idDeposito"), false, QString(), true, true);
  return depositosLeidos_;
}

void PaginaPuntoDeVenta::LlenarListasDisposicion() {
  // The position in the list is the number kept in the registry: choosing "Menu Touch" stores 1,
  // and a task's position is its number. Reordering the entries would change what saved values
  // mean.
  for (int slot : kSlots) {
    QComboBox* cmb = cmbDisp[static_cast<std::size_t>(slot)];
    cmb->clear();
    if (slot == DisposicionPuntoDeVenta::kSlotTareaF11 || slot == DisposicionPuntoDeVenta::kSlotTareaF12) {
      for (int t = 0; t < DisposicionPuntoDeVenta::kNumeroTareas; ++t) cmb->addItem(DisposicionPuntoDeVenta::NombreTarea(t));
    } else {
      cmb->addItems({QStringLiteral("Tienda"), QStringLiteral("Menu Touch")});
    }
  }
}

void PaginaPuntoDeVenta::Cargar(const ContextoOpciones& c) {
  // Kept until the list has been filled near the end, since the name can only be looked up among
  // existing entries.
  const QString deposito = TextoOpcion(c, ePuntoDeVentaDepositoPredeterminado);
  CargarCasillaOpcion(c, chk3, ePuntoDeVentaIncluirImpuestoEnRenglon);
  CargarCasillaOpcion(c, chk4, ePuntoDeVentaConfirmacion_ValidarVenta);
  CargarCasillaOpcion(c, chk5, ePuntoDeVentaConfirmacion_ValidarVentaEfectivo);
  CargarCasillaOpcion(c, chk6, ePuntoDeVentaConfirmacion_TransaccionRealizada);
  CargarCasillaOpcion(c, chk7, ePuntoDeVentaConfirmacion_EmitirFactura);
  CargarCasillaOpcion(c, chk9, ePuntoDeVentaDescuentoAutoSuprimirDecimales);
  CargarCasillaOpcion(c, chk10, ePuntoDeVentaEmitirFacturaAutomaticamente);
  txtUTConsumidorFinal->setText(
      QString::number(c.db ? TopeConsumidorFinal::Unidades(*c.db) : TopeConsumidorFinal::kPredeterminado));
  CargarDisposicionPos(c);
  chk31->setChecked(c.estacion && c.estacion->PosDocGar());
  CargarBotonesMenuBoard(c);

  // An exact match only; otherwise the first warehouse stays selected.
  LlenarDepositos(c);
  const int i = cmbDeposito->findText(deposito, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i >= 0) cmbDeposito->setCurrentIndex(i);
  aplicarEdicion(c.permitirEdicion);
}

void PaginaPuntoDeVenta::CargarDisposicionPos(const ContextoOpciones& c) {
  LlenarListasDisposicion();
  for (int slot : kSlots) {
    const int porDefecto = DisposicionPredeterminada(slot);
    int valor = LeerRegistroNumero(c, kSeccionDisposicion, valorDisposicion(slot), porDefecto);
    // The registry can hold any number, so valor is passed through the check with the slot's
    // default before it is used as a list index.
    DisposicionPuntoDeVenta::ValidarDisposicion(slot, valor, porDefecto);
    cmbDisp[static_cast<std::size_t>(slot)]->setCurrentIndex(valor);
  }
  // A missing value reads as 0, which leaves this box and the next one clear.
  chk22->setChecked(LeerRegistroNumero(c, kSeccionLocales, kMostrarPreciosVPO, 0) == 1);
  chk24->setChecked(LeerRegistroNumero(c, kSeccionLocales, kBuscarSoloCodigo, 0) == 1);
}

bool PaginaPuntoDeVenta::GuardarDisposicionPos(const ContextoOpciones& c) {
  for (int slot : kSlots) {
    // currentIndex is -1 when nothing is selected, so the index is checked before it is stored.
    int valor = cmbDisp[static_cast<std::size_t>(slot)]->currentIndex();
    DisposicionPuntoDeVenta::ValidarDisposicion(slot, valor, 0);
    if (!GuardarRegistroNumero(c, kSeccionDisposicion, valorDisposicion(slot), valor)) return false;
  }
  return GuardarRegistroNumero(c, kSeccionLocales, kMostrarPreciosVPO, chk22->isChecked() ? 1 : 0) &&
         GuardarRegistroNumero(c, kSeccionLocales, kBuscarSoloCodigo, chk24->isChecked() ? 1 : 0);
}

void PaginaPuntoDeVenta::CargarBotonesMenuBoard(const ContextoOpciones& c) {
  // The starting width and height are also lower limits, as std::max raises a smaller stored size
  // to them.
  qint32 ancho = kAnchoPredeterminado, alto = kAltoPredeterminado, tamanoTexto = kTextoPredeterminado;
  bool fijo = false;
  // Clearing the check box stores 0 in every size: a 0 is no fixed size.
  auto fijado = [&c](const QString& id) -> std::optional<qint32> {
    const auto v = LeerVariableNumero(c, id);
    return v && *v != 0 ? v : std::nullopt;
  };
  // The sizes count as fixed only when both MBX and MBY are present and not 0. With MBX set and
  // MBY at 0, the stored width is still shown if it exceeds the default, the height stays at its
  // default and the check box ends up clear.
  if (const auto mbx = fijado(kMBX)) {
    ancho = std::max(ancho, *mbx);
    if (const auto mby = fijado(kMBY)) {
      alto = std::max(alto, *mby);
      fijo = true;
      if (const auto mbt = LeerVariableNumero(c, kMBT)) tamanoTexto = TamanoTextoValido(*mbt);
    }
  }
  const qint32 mesa = c.estacion ? c.estacion->ResTamanoMesa() : 0;
  // Only 1 selects "Grande"; without a workstation the list shows "Mediano".
  cmbTamanoMesaRest->setCurrentIndex(mesa == 1 ? 1 : 0);
  const auto mbc = LeerVariableNumero(c, kMBC);
  // The column limit does not depend on the fixed sizes and is loaded either way.
  txtTamanoBotonesMB[3]->setText(mbc ? QString::number(*mbc) : QStringLiteral("0"));
  txtTamanoBotonesMB[0]->setText(QString::number(ancho));
  txtTamanoBotonesMB[1]->setText(QString::number(alto));
  txtTamanoBotonesMB[2]->setText(QString::number(tamanoTexto));
  chk27->setChecked(fijo);
  // setChecked emits toggled only when the state changes, so the boxes are brought in line
  // explicitly.
  HabilitarTamanoBotones();
}

bool PaginaPuntoDeVenta::GuardarBotonesMenuBoard(const ContextoOpciones& c) {
  // Checked before anything is written (numerosValidos), so these convert.
  const auto columnas = numeroCaja(txtTamanoBotonesMB[3]);
  if (chk27->isChecked()) {
    if (!GuardarVariableNumero(c, kMBX, numeroCaja(txtTamanoBotonesMB[0])) ||
        !GuardarVariableNumero(c, kMBY, numeroCaja(txtTamanoBotonesMB[1])) ||
        !GuardarVariableNumero(c, kMBT, TamanoTextoValido(numeroCaja(txtTamanoBotonesMB[2]))))
      return false;
  } else {
    // Zeros mark the sizes as not fixed. MBC is zeroed too, but the last statement writes it
    // again: with 5 columns and the check box clear, MBC goes to 0 and then to 5 while the other
    // three stay 0.
    for (const QString& id : {kMBC, kMBX, kMBY, kMBT})
      if (!GuardarVariableNumero(c, id, 0)) return false;
  }
  if (c.estacion) c.estacion->ResTamanoMesa(cmbTamanoMesaRest->currentIndex() == 1 ? 1 : 0);
  return GuardarVariableNumero(c, kMBC, columnas);
}

void PaginaPuntoDeVenta::HabilitarTamanoBotones() {
  const bool fijo = chk27->isChecked();
  // Stops before index 3, because the column limit applies with or without fixed sizes.
  for (std::size_t i = 0; i < 3; ++i) {
    txtTamanoBotonesMB[i]->setEnabled(fijo);
    etiquetasTamano_[i]->setEnabled(fijo);
  }
  pixels_->setEnabled(fijo);
}

bool PaginaPuntoDeVenta::numerosValidos(const ContextoOpciones& c) {
  // With chk27 clear, saving writes 0 and does not read these three boxes, so their text must not
  // block it. numeroDeCaja shows the message, and returning at the first bad box keeps it to one.
  if (chk27->isChecked()) {
    if (!numeroDeCaja(c, txtTamanoBotonesMB[0], QStringLiteral("Ancho:"))) return false;
    if (!numeroDeCaja(c, txtTamanoBotonesMB[1], QStringLiteral("Altura:"))) return false;
    if (!numeroDeCaja(c, txtTamanoBotonesMB[2], QStringLiteral("Tamaño del texto (Puntos):"))) return false;
  }
  if (!numeroDeCaja(c, txtUTConsumidorFinal, QStringLiteral("Factura a consumidor final sin identificar hasta (U.T.):")))
    return false;
  return numeroDeCaja(c, txtTamanoBotonesMB[3], QStringLiteral("Máximo columnas botones:")).has_value();
}

// A user without the edit right saves nothing, so there is nothing to check.
bool PaginaPuntoDeVenta::Validar(const ContextoOpciones& c) { return !c.permitirEdicion || numerosValidos(c); }

// The numbers are checked again here, so the 0 from numeroCaja never stands in for bad text even
// if Validar was not called first. Writes happen one by one, and nothing here undoes the earlier
// ones when a later one fails.
bool PaginaPuntoDeVenta::Guardar(const ContextoOpciones& c) {
  if (!c.permitirEdicion) return true;
  // A box that holds no number stops the save before anything is written.
  if (!numerosValidos(c)) return false;
  // Without the warehouse list the stored default is left as it is.
  if (depositosLeidos_ && !GuardarOpcionTexto(c, cmbDeposito->currentText(), ePuntoDeVentaDepositoPredeterminado))
    return false;
  // The chain stops at the first option refused, and GuardarOpcionNumero has already reported the
  // error by then.
  if (!GuardarCasillaOpcion(c, chk3, ePuntoDeVentaIncluirImpuestoEnRenglon) ||
      !GuardarCasillaOpcion(c, chk4, ePuntoDeVentaConfirmacion_ValidarVenta) ||
      !GuardarCasillaOpcion(c, chk5, ePuntoDeVentaConfirmacion_ValidarVentaEfectivo) ||
      !GuardarCasillaOpcion(c, chk6, ePuntoDeVentaConfirmacion_TransaccionRealizada) ||
      !GuardarCasillaOpcion(c, chk7, ePuntoDeVentaConfirmacion_EmitirFactura) ||
      !GuardarCasillaOpcion(c, chk9, ePuntoDeVentaDescuentoAutoSuprimirDecimales) ||
      !GuardarCasillaOpcion(c, chk10, ePuntoDeVentaEmitirFacturaAutomaticamente))
    return false;
  if (c.db && !TopeConsumidorFinal::Establecer(*c.db, numeroCaja(txtUTConsumidorFinal))) return false;
  if (c.estacion) c.estacion->PosDocGar(chk31->isChecked());
  // The button sizes are written only if the layout was accepted.
  return GuardarDisposicionPos(c) && GuardarBotonesMenuBoard(c);
}
