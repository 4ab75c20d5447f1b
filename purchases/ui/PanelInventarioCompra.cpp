/*
 * Keeps the list of goods documents linked to one purchase and carries out the requests to add,
 * attach, remove or open them. Cargar sets the purchase, its kind and whether it may be edited,
 * and the handlers work on that state. Attaching and removing take one path: ask through the
 * replaceable prompts, write through enlaces_, refill the list from it, then emit
 * enlacesCambiados. When enlaces_ refuses, its Motivo() is shown and no signal is sent. Starting a
 * purchase from a receipt writes no link here; it ends in compraDesdeEntrada, which carries the
 * receipt that was read.
 */
#include "ui/PanelInventarioCompra.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "busqueda/basVentanaBusqueda.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsZelVuzazir.h"
#include "companias/CorrelativosSede.h"
#include "companias/TextosPais.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/DialogoOpciones.h"

namespace {

// The column of a supplier document's control number: a Dominican
// supplier's NCF.
QString RotuloControlSeleccion() {
  const QString ncf = CorrelativosSede::NombreNumeroComprobante(TextosPais::PaisCompania());
  // With no name for the voucher number in the company's country, the heading falls back to the
  // plain word.
  return ncf.isEmpty() ? QStringLiteral("Control") : ncf;
}

// The list of documents to choose one from, as the search window shows
// them.
qint32 ElegirDeLista(QWidget* dueno, const QString& titulo, const QList<EnlacesCompraInventario::Documento>& docs,
                     const QString& mascaraFecha, const QString& mascaraMoneda) {
  QDialog d(dueno);
  d.setWindowTitle(titulo);
  auto* lista = new QTreeWidget(&d);
  lista->setObjectName(QStringLiteral("lvSeleccion"));
  lista->setRootIsDecorated(false);
  lista->setAllColumnsShowFocus(true);
  lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Documento"),
                          QStringLiteral("Pedido"), RotuloControlSeleccion(), QStringLiteral("Monto")});
  lista->headerItem()->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
  for (const auto& doc : docs) {
    auto* it = new QTreeWidgetItem(lista);
    // The id travels in the item's data, so the result never depends on the text shown in the
    // column.
    it->setData(0, Qt::UserRole, doc.id);
    it->setText(0, QString::number(doc.id));
    it->setText(1, FormatoValores::formatear(doc.fecha, mascaraFecha));
    it->setText(2, doc.documento);
    it->setText(3, doc.pedido);
    it->setText(4, doc.control);
    it->setText(5, FormatoValores::formatear(doc.monto, mascaraMoneda));
    it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int c = 0; c < lista->columnCount(); ++c) lista->resizeColumnToContents(c);
  // The first row starts as the current one, so accepting at once picks it; an empty list has no
  // current item and gives 0 below.
  if (lista->topLevelItemCount() > 0) lista->setCurrentItem(lista->topLevelItem(0));
  auto* botones = new QDialogButtonBox(&d);
  botones->addButton(QStringLiteral("&Seleccionar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
  QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  QObject::connect(lista, &QTreeWidget::itemDoubleClicked, &d, &QDialog::accept);
  auto* v = new QVBoxLayout(&d);
  if (docs.isEmpty()) v->addWidget(new QLabel(QStringLiteral("La búsqueda no arrojo resultados"), &d));
  v->addWidget(lista, 1);
  v->addWidget(botones);
  d.resize(620, 340);
  // Cancelling and accepting an empty list both return 0, which the callers take as no choice.
  if (d.exec() != QDialog::Accepted || !lista->currentItem()) return 0;
  return lista->currentItem()->data(0, Qt::UserRole).toInt();
}

}  // namespace

PanelInventarioCompra::PanelInventarioCompra(clsDB& db, SesionCaja sesion, QWidget* parent)
    : QWidget(parent), enlaces_(db, [&] {
        EnlacesCompraInventario::Opciones o;
        // The session is moved into the options while enlaces_ is being built, so the
        // constructor's body must not read sesion afterwards.
        o.sesion = std::move(sesion);
        return o;
      }()) {
  setObjectName(QStringLiteral("PanelInventarioCompra"));
  // Both masks are read once, here; the list and the document picker keep them for the panel's
  // life.
  mascaraMoneda_ = AjustesCampos::regionales().sDefaultMascaraMoneda;
  mascaraFecha_ = AplicacionActual::mascaraFechaCorta();

  frInventario_ = new QGroupBox(QStringLiteral("Entradas o Salidas de Inventario anexas a este Movimiento"), this);
  frInventario_->setObjectName(QStringLiteral("frInventario"));
  lvCompras_ = new QTreeWidget(frInventario_);
  lvCompras_->setObjectName(QStringLiteral("lvCompras"));
  lvCompras_->setRootIsDecorated(false);
  lvCompras_->setAllColumnsShowFocus(true);
  lvCompras_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvCompras_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Monto"),
                               QStringLiteral("Documento"), QStringLiteral("Pedido")});
  lvCompras_->headerItem()->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);
  // Widths in the order of Columna, from 70 for cCodigo to 90 for cPedido; a new column needs its
  // place here and in the labels above.
  const QList<int> anchos{70, 80, 100, 110, 90};
  for (int i = 0; i < anchos.size(); ++i) lvCompras_->setColumnWidth(i, anchos[i]);

  const auto boton = [this](QWidget* padre, const QString& texto, const char* nombre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    // Inside a dialog, push buttons are auto-default, and Enter in another field could press one
    // of them.
    b->setAutoDefault(false);
    return b;
  };
  bAgregarNuevaEntrada_ = boton(frInventario_, QStringLiteral("&Agregar Nueva"), "bAgregarNuevaEntrada");
  bAgregarCompraExistente_ = boton(frInventario_, QStringLiteral("Ane&xar Existente"), "bAgregarCompraExistente");
  bQuitarCompraExistente_ = boton(frInventario_, QStringLiteral("&Quitar "), "bQuitarCompraExistente");
  // A child of the panel and not of the frame, so it stays visible when MostrarEnlacesInventario
  // hides the frame.
  bCargarDesdeEntrada_ = boton(this, QStringLiteral("Crear desde Entrada o Salida de Inventario"), "bCargarDesdeEntrada");

  auto* botones = new QVBoxLayout;
  botones->addWidget(bAgregarNuevaEntrada_);
  botones->addWidget(bAgregarCompraExistente_);
  botones->addWidget(bQuitarCompraExistente_);
  botones->addStretch(1);
  auto* marco = new QHBoxLayout(frInventario_);
  marco->addWidget(lvCompras_, 1);
  marco->addLayout(botones);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch(1);
  abajo->addWidget(bCargarDesdeEntrada_);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(frInventario_, 1);
  v->addLayout(abajo);

  connect(bAgregarNuevaEntrada_, &QPushButton::clicked, this, &PanelInventarioCompra::bAgregarNuevaEntrada_Click);
  connect(bAgregarCompraExistente_, &QPushButton::clicked, this,
          &PanelInventarioCompra::bAgregarCompraExistente_Click);
  connect(bQuitarCompraExistente_, &QPushButton::clicked, this, &PanelInventarioCompra::bQuitarCompraExistente_Click);
  connect(bCargarDesdeEntrada_, &QPushButton::clicked, this, &PanelInventarioCompra::CrearDesdeEntrada);
  connect(lvCompras_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item, int) { lvCompras_DblClick(item); });

  // Default prompts, used until a setter replaces them. Here value() gives an empty string past
  // the end of the list, so three options pass an empty fourth text; four texts are the most that
  // reach the dialog.
  opciones_ = [](const QString& titulo, const QStringList& o, qint32 pre) {
    return DialogoOpciones::PromptOpciones(false, static_cast<qint32>(o.size()), pre, titulo, o.value(0), o.value(1),
                                           o.value(2), o.value(3));
  };
  // The number goes in as the preset and comes back as the answer; on cancel it is left as it was
  // and false is returned.
  numero_ = [this](const QString& texto, qint32& numero) {
    QString valor = QString::number(numero);
    if (!ServicioMensajes::actual().InputBox(texto, titulo(), valor)) return false;
    numero = EnlacesCompraInventario::NumeroRefinamiento(valor);
    return true;
  };
  documento_ = [this](const QString& t, const QList<EnlacesCompraInventario::Documento>& docs) {
    return ElegirDeLista(this, t, docs, mascaraFecha_, mascaraMoneda_);
  };
  // The lambda keeps a reference to db, so the connection must outlive the panel.
  proveedor_ = [this, &db] {
    ArgumentosVentanaBusqueda a;
    a.vSQL = QStringLiteral("SELECT idProveedor, idProveedor AS Codigo, Descripcion FROM Proveedores ORDER BY "
                            "Descripcion");
    a.FormOrigen = this;
    a.TituloVentana = QStringLiteral("Búsqueda de Proveedor");
    a.db = &db;
    ResultadoVentanaBusqueda r;
    if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r)) return QString();
    return r.Resultado;
  };
  abrir_ = [this](qint32 ficha, qint32 id, bool nota, qint32 compra) {
    PeticionFicha p;
    p.numero = ficha;
    // A stored goods document is shown alone, by a key of a blank and its
    // number, without its item card; a new one may be filled from the
    // purchase.
    if (id > 0) {
      // Document 42 gives the key " 42", with the blank in front.
      p.clave = QStringLiteral(" ") + QString::number(id);
      p.registroUnico = true;
      p.extra2 = true;
    }
    p.extra1 = nota;
    // Set only for a new document, since abrirFicha passes purchase 0 along with a stored one.
    if (compra > 0) p.extra3 = compra;
    p.padre = window();
    return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  };
  // Comes last because it touches the buttons and the list made above; the panel starts with no
  // purchase.
  Cargar(0, false, false);
}

PanelInventarioCompra::~PanelInventarioCompra() = default;

// The title is looked up for each message, so it follows the enclosing window's current caption;
// the application's name stands in when there is none.
QString PanelInventarioCompra::titulo() const {
  const QString t = window() ? window()->windowTitle() : QString();
  return t.isEmpty() ? QCoreApplication::applicationName() : t;
}

void PanelInventarioCompra::avisar(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo());
}

// The three buttons of the frame need a saved purchase and permission to edit. The button that
// starts from a receipt is left out, as it does not work on the current purchase.
void PanelInventarioCompra::refrescarBotones() {
  const bool guardada = idCompra_ > 0;
  bAgregarNuevaEntrada_->setEnabled(guardada && permitirEdicion_);
  bAgregarCompraExistente_->setEnabled(guardada && permitirEdicion_);
  bQuitarCompraExistente_->setEnabled(guardada && permitirEdicion_);
}

void PanelInventarioCompra::Cargar(qint32 idCompra, bool esNotaCredito, bool permitirEdicion) {
  // Negative ids become 0, so the handlers can treat anything not above 0 as no saved purchase.
  // The three fields are set before the calls below, which read them.
  idCompra_ = idCompra > 0 ? idCompra : 0;
  notaCredito_ = esNotaCredito;
  permitirEdicion_ = permitirEdicion;
  refrescarBotones();
  LlenarListaMovimientosAnexos();
}

void PanelInventarioCompra::MostrarEnlacesInventario(bool mostrar) { frInventario_->setVisible(mostrar); }

void PanelInventarioCompra::LlenarListaMovimientosAnexos() {
  // Emptied before anything can fail, so an unreadable purchase leaves a blank list and not the
  // rows of the one shown before.
  lvCompras_->clear();
  if (idCompra_ <= 0) return;
  QList<EnlacesCompraInventario::Documento> docs;
  if (!enlaces_.LlenarListaMovimientosAnexos(idCompra_, notaCredito_, docs)) {
    avisar(enlaces_.Motivo());
    return;
  }
  for (const auto& d : docs) {
    auto* it = new QTreeWidgetItem(lvCompras_);
    // The row's key is the id behind an underscore, "_57" for document 57; the handlers drop the
    // first character with mid(1) to get the id back.
    it->setData(cCodigo, Qt::UserRole, QStringLiteral("_") + QString::number(d.id));
    it->setText(cCodigo, QString::number(d.id));
    it->setText(cFecha, FormatoValores::formatear(d.fecha, mascaraFecha_));
    it->setText(cMonto, FormatoValores::formatear(d.monto, mascaraMoneda_));
    it->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);
    it->setText(cDocumento, d.documento);
    it->setText(cPedido, d.pedido);
  }
}

bool PanelInventarioCompra::abrirFicha(qint32 ficha, qint32 idDocumento) {
  // The purchase goes along only when the document is new (id 0). The signal below is sent only if
  // the card opened, and carries 0 for a new document.
  if (!abrir_ || !abrir_(ficha, idDocumento, notaCredito_, idDocumento > 0 ? 0 : idCompra_)) return false;
  emit documentoAbierto(ficha, idDocumento);
  return true;
}

void PanelInventarioCompra::bAgregarNuevaEntrada_Click() {
  // The button is disabled in these cases, but the method is public and can be called from
  // elsewhere, such as a key.
  if (idCompra_ <= 0 || !permitirEdicion_) return;
  // The goods window keeps the purchase with the new document; its
  // posting writes the link.
  abrirFicha(notaCredito_ ? kFichaSalida : kFichaEntrada, 0);
  // The list is read again and the signal sent whatever abrirFicha returned.
  LlenarListaMovimientosAnexos();
  emit enlacesCambiados(idCompra_);
}

void PanelInventarioCompra::bAgregarCompraExistente_Click() {
  using B = EnlacesCompraInventario::Busqueda;
  // The answer is compared with and cast to a Busqueda value, so these texts must stay in that
  // enum's order. Option 2, the search by order number, is preselected; with no prompt installed
  // the choice is 0 and the method ends.
  const qint32 eleccion = opciones_ ? opciones_(QStringLiteral("Cómo desea buscar"),
                                                {QStringLiteral("Buscar por número de Factura/NDD"),
                                                 QStringLiteral("Buscar por número de Pedido"),
                                                 QStringLiteral("Mostrar listado completo")},
                                                2)
                                    : 0;
  if (eleccion < B::PorDocumento || eleccion > B::ListadoCompleto) return;
  // The full listing skips the question below and searches with 0.
  qint32 numero = 0;
  if (eleccion == B::PorDocumento || eleccion == B::PorPedido) {
    // The preset is taken from the purchase's own document or order number, as last given to
    // EstablecerNumeros.
    numero = EnlacesCompraInventario::NumeroRefinamiento(eleccion == B::PorDocumento ? documentoCompra_
                                                                                      : pedidoCompra_);
    const QString texto = eleccion == B::PorDocumento
                              ? QStringLiteral("Favor ingrese el número de Factura/NDD si desea refinar los "
                                               "resultados de búsqueda, (opcional).")
                              : QStringLiteral("Favor ingrese el número de Pedido si desea refinar los resultados "
                                               "de búsqueda, (opcional).");
    // A cancelled refinement searches nothing.
    if (!numero_ || !numero_(texto, numero)) return;
  }
  // Tested before the engine is asked for candidates, for calls that do not come through the
  // disabled button.
  if (idCompra_ <= 0 || !permitirEdicion_) return;
  QList<EnlacesCompraInventario::Documento> candidatos;
  if (!enlaces_.CandidatosAnexar(idCompra_, notaCredito_, static_cast<B>(eleccion), numero, candidatos)) {
    avisar(enlaces_.Motivo());
    return;
  }
  const qint32 id = documento_ ? documento_(QStringLiteral("Seleccionar Movimiento a Agregar"), candidatos) : 0;
  // No document chosen: nothing has been written yet, so the method ends without a message or a
  // signal.
  if (id <= 0) return;
  if (!enlaces_.AnexarExistente(idCompra_, notaCredito_, id)) {
    avisar(enlaces_.Motivo());
    return;
  }
  LlenarListaMovimientosAnexos();
  emit enlacesCambiados(idCompra_);
}

void PanelInventarioCompra::bQuitarCompraExistente_Click() {
  // Unlike the two methods above, this one tells the user when removal is not allowed.
  if (idCompra_ <= 0 || !permitirEdicion_) {
    avisar(QStringLiteral("No se permite eliminar"));
    return;
  }
  QTreeWidgetItem* item = lvCompras_->currentItem();
  // An item can be current without being selected, for instance after a Ctrl+click has deselected
  // it, so both are tested before anything is removed.
  if (!item || !item->isSelected()) {
    avisar(QStringLiteral("Seleccione primero un elemento de la lista"));
    return;
  }
  // The second button, No, is the default, so a hasty Enter removes nothing.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este elemento?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, titulo()) != vb::Yes)
    return;
  const qint32 id = item->data(cCodigo, Qt::UserRole).toString().mid(1).toInt();
  if (!enlaces_.QuitarEnlace(idCompra_, notaCredito_, id)) {
    avisar(enlaces_.Motivo());
    // Read again after a refusal too, so the list shows the links as they are stored now; the
    // signal is left out because this call removed none.
    LlenarListaMovimientosAnexos();
    return;
  }
  LlenarListaMovimientosAnexos();
  emit enlacesCambiados(idCompra_);
}

void PanelInventarioCompra::lvCompras_DblClick(QTreeWidgetItem* item) {
  if (!item) return;
  // Takes the part between the leading underscore and the next one, if there is any: "_57" gives
  // "57", and so would "_57_3".
  const QString clave = item->data(cCodigo, Qt::UserRole).toString().mid(1).section(QLatin1Char('_'), 0, 0);
  if (clave.isEmpty()) return;
  // Opening a linked document needs no permission to edit the purchase.
  abrirFicha(notaCredito_ ? kFichaSalida : kFichaEntrada, clave.toInt());
}

void PanelInventarioCompra::CrearDesdeEntrada() {
  // The window's hook runs before any question, and its refusal ends everything; without a hook
  // the method goes straight on.
  if (cerrar_ && !cerrar_()) return;
  const QString proveedor = proveedor_ ? proveedor_() : QString();
  if (proveedor.isEmpty()) return;
  QList<EnlacesCompraInventario::Documento> libres;
  if (!enlaces_.EntradasLibres(proveedor, libres)) {
    avisar(enlaces_.Motivo());
    return;
  }
  const qint32 id = documento_ ? documento_(QStringLiteral("Seleccionar entrada de artículos a procesar"), libres) : 0;
  if (id <= 0) return;
  EnlacesCompraInventario::EntradaLibre e;
  // The list gave only an id, so the receipt is read here by that id; if the read fails, the
  // reason is shown and no purchase is started.
  if (!enlaces_.LeerEntradaLibre(id, e)) {
    avisar(enlaces_.Motivo());
    return;
  }
  emit compraDesdeEntrada(e);
}
