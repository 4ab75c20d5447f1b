/*
 * Stands in for everything the selling logic talks to: rights and options, the window, the
 * posting, the validation services and the dialogs. A test sets the public fields that hold the
 * answers, runs the flow, and then reads the recorded requests and the log. Giving several fakes
 * the same Bitacora puts their steps in one sequence; a null log only turns the logging off and
 * changes no answer. The log does not own or outlive anything by itself, so it must live as long
 * as the fakes that point to it. The functions at the end build amounts and sale lines for the
 * requests.
 */
#pragma once
#include <QString>
#include <QStringList>

#include <deque>
#include <ostream>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "ImpresionQt.h"
#include "ServicioPrestado.h"
#include "dialogos/DialogosInstalados.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "venta/EntornoVenta.h"
#include "preguntas/IDialogosVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/IVentanaVenta.h"
#include "venta/ServiciosValidacionVenta.h"

// One log the fakes below write to in call order, so a test reads the
// sequence of a flow.
struct Bitacora {
  QStringList pasos;
  void operator()(const QString& paso) { pasos << paso; }
  // Matches a whole step, not a part of one: "pagado" does not find "pagado 501".
  bool contiene(const QString& paso) const { return pasos.contains(paso); }
};

// Rights by number for the user of the moment; options and local settings
// by key.
struct EntornoFalso : EntornoVenta {
  Bitacora* log = nullptr;
  QString usuario = QStringLiteral("ANA");
  // Keyed by user, so changing usuario in the middle of a test changes the rights in force at
  // once.
  std::map<QString, std::set<qint32>> concedidos;  // by user
  struct Pedido {
    qint32 permiso;
    bool autorizacion, mensaje;
  };
  // Every question about a right, including the silent ones that the log leaves out.
  std::vector<Pedido> pedidos;
  // A key that is absent answers "no value", which is different from a stored 0 or an empty text.
  std::map<qint32, qint32> numeros;
  std::map<qint32, QString> textos;
  std::map<QString, qint32> locales;
  bool ventasHabilitadas = true;
  bool imprimeGarantia = false;
  bool soloBarcode = false;

  // Grants to the user of the moment, so set usuario first; negar works on that same user.
  void conceder(std::initializer_list<qint32> p) { concedidos[usuario].insert(p.begin(), p.end()); }
  void negar(qint32 p) { concedidos[usuario].erase(p); }

  bool Permiso(qint32 p, bool autorizacion, bool mensaje) override {
    pedidos.push_back({p, autorizacion, mensaje});
    // Looking up a user without rights creates an empty set, which counts as having none.
    const bool si = concedidos[usuario].count(p) > 0;
    // Only questions that may ask for an authorization or show a message are logged. With right 12
    // granted, Permiso(12, true, false) logs "permiso 12 si", while Permiso(12, false, false)
    // leaves no step.
    if (log && (autorizacion || mensaje)) (*log)(QStringLiteral("permiso %1 %2").arg(p).arg(si ? "si" : "no"));
    return si;
  }
  QString Usuario() override { return usuario; }
  std::optional<qint32> NumeroOpcion(qint32 i) override {
    auto it = numeros.find(i);
    return it == numeros.end() ? std::nullopt : std::optional<qint32>(it->second);
  }
  std::optional<QString> TextoOpcion(qint32 i) override {
    auto it = textos.find(i);
    return it == textos.end() ? std::nullopt : std::optional<QString>(it->second);
  }
  // Falls back on the caller's own default, so a test needs to set only the keys it cares about.
  qint32 NumeroLocal(const QString& n, qint32 d) override {
    auto it = locales.find(n);
    return it == locales.end() ? d : it->second;
  }
  bool VentasHabilitadasEstacion() override { return ventasHabilitadas; }
  bool EstacionImprimeGarantia() override { return imprimeGarantia; }
  bool ObligarBarcodeVenta() override { return soloBarcode; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

// A selling window that records what the controller asks of it.
struct VentanaGrabadora : IVentanaVenta {
  Bitacora* log = nullptr;
  QString cliente = QStringLiteral("C001");
  // The customer the window's customer entry gives when asked.
  QString clienteAlSolicitar = QStringLiteral("DEF");
  QString vendedor = QStringLiteral("V01");
  bool variosVendedores = false;
  qint32 planilla = 0;
  // Runs inside PrepararDatosVenta, after its step is logged, so a test can change data at that
  // point of the flow. Leave it empty for no effect.
  std::function<void()> alPreparar;

  void anotar(const QString& s) {
    if (log) (*log)(s);
  }
  // Replaces the customer whatever the flag says, so TextoCMBCodigo answers "C001" before this
  // call and "DEF" after it with the default values. Set clienteAlSolicitar to "" to play a
  // customer entry that gives nothing.
  void SolicitarDatosCliente(bool ignorar) override {
    // Booleans are written as 1 or 0 in the steps of this fake.
    anotar(QStringLiteral("ventana.SolicitarDatosCliente %1").arg(ignorar));
    cliente = clienteAlSolicitar;
  }
  QString TextoCMBCodigo() override { return cliente; }
  QString TextoCMBVendedor() override { return vendedor; }
  bool TieneVariosVendedores() override { return variosVendedores; }
  // The new seller is kept, so a later TextoCMBVendedor gives it back as a real field would.
  void FijarVendedor(const QString& v) override {
    anotar(QStringLiteral("ventana.FijarVendedor ") + v);
    vendedor = v;
  }
  void FocoCampoVendedor() override { anotar(QStringLiteral("ventana.FocoCampoVendedor")); }
  void ActualizarVisor() override { anotar(QStringLiteral("ventana.ActualizarVisor")); }
  void PrepararDatosVenta(bool borrador) override {
    anotar(QStringLiteral("ventana.PrepararDatosVenta %1").arg(borrador));
    if (alPreparar) alPreparar();
  }
  bool AbrirRegistro(qint32 tipo, qint32 id) override {
    anotar(QStringLiteral("ventana.AbrirRegistro %1 %2").arg(tipo).arg(id));
    return true;
  }
  bool EmitirFacturaDeVenta(bool coma) override {
    anotar(QStringLiteral("ventana.EmitirFacturaDeVenta %1").arg(coma));
    return emite;
  }
  // What the window's issue of the document answers.
  bool emite = true;
  void AccionDespuesDeValidarNuevaVenta(bool ok) override {
    anotar(QStringLiteral("ventana.AccionDespues %1").arg(ok));
  }
  void AccionDespuesDeValidarNuevaVentaAntesDeAbrir(bool ok) override {
    anotar(QStringLiteral("ventana.AccionAntesDeAbrir %1").arg(ok));
  }
  qint32 CodigoPlanillaHalvex() override { return planilla; }
  // A copy of the last line repainted; unset means that no repaint was asked for.
  std::optional<LineaVenta> pintada;
  void LocalHabilitarCamposGrupo(qint32 tipo, bool habilitado) override {
    anotar(QStringLiteral("ventana.LocalHabilitarCamposGrupo %1 %2").arg(tipo).arg(habilitado));
  }
  void RepintarLineaVenta(const LineaVenta& l, bool habilitar, bool limpiar) override {
    anotar(QStringLiteral("ventana.RepintarLineaVenta %1 %2").arg(habilitar).arg(limpiar));
    pintada = l;
  }
  QString CaptionVentana() override { return QStringLiteral("Punto de Venta"); }
};

// The posting: answers from a script of results, keeping every request.
struct PosteoFalso : IPosteoVenta {
  Bitacora* log = nullptr;
  std::vector<SolicitudPosteoVenta> solicitudes;
  // Each entry answers one call; past the end, a plain success.
  std::deque<ResultadoPosteoVenta> guion;
  // Not advanced by a save: two new sales posted to the same fake both get 501 unless the test
  // changes it in between. The same goes for the stamp below.
  qint32 siguienteId = 501;
  qint64 siguienteSello = 7;

  // The window each request came with (the posting asks its payment there).
  std::vector<IVentanaVenta*> ventanas;
  // The stock check before the payment: every request it was given, and
  // the reason it refuses them with (unset: the stock is there). Only a
  // refusal is logged.
  std::vector<SolicitudPosteoVenta> chequeos;
  std::optional<QString> sinExistencia;

  // The drawer's check of a refund before it is asked for: logged with the
  // amount and whether only cash is taken; the answer the test sets (unset:
  // the drawer holds it).
  std::optional<ResultadoPasoVenta> efectivoEnCaja;
  ResultadoPasoVenta EfectivoAntesDelCobro(const EncabezadoVenta&, const Monto& devolver, bool soloEfectivo) override {
    if (log) (*log)(QStringLiteral("efectivoEnCaja %1 %2").arg(devolver.toString()).arg(soloEfectivo ? 1 : 0));
    return efectivoEnCaja.value_or(ResultadoPasoVenta{true, {}});
  }

  ResultadoPasoVenta ExistenciaAntesDelCobro(const SolicitudPosteoVenta& s) override {
    // Kept before the answer is decided, so accepted checks, which leave no log step, can still be
    // counted here.
    chequeos.push_back(s);
    if (!sinExistencia) return {true, {}};
    if (log) (*log)(QStringLiteral("existencia"));
    return {false, *sinExistencia};
  }

  // Records the request and its window first, so both lists stay the same length and share their
  // indexes whatever the answer. A scripted result is handed back untouched, with no number, stamp
  // or lines filled in; only the plain success below is built from the request.
  ResultadoPosteoVenta GuardarVenta(const SolicitudPosteoVenta& s, IVentanaVenta* ventana) override {
    solicitudes.push_back(s);
    ventanas.push_back(ventana);
    if (log) (*log)(QStringLiteral("posteo"));
    if (!guion.empty()) {
      ResultadoPosteoVenta r = guion.front();
      guion.pop_front();
      return r;
    }
    ResultadoPosteoVenta r;
    r.Guardado = true;
    r.Encabezado = s.Encabezado;
    // A sale that already has a number keeps it, as when a stored draft is posted again; only
    // number 0 takes siguienteId.
    if (r.Encabezado.idVenta == 0) r.Encabezado.idVenta = siguienteId;
    // A request that only saves comes back as not realized; any other comes back realized.
    r.Encabezado.VentaRealizada = !s.SoloGuardar;
    r.Sello.AdoptarSello(QVariant::fromValue(siguienteSello));
    r.Lineas = s.Lineas;
    // Gives each line a movement number by its position, so three lines get 9000, 9001 and 9002,
    // replacing what the request carried. A test can tell from them that the posted lines were
    // taken back.
    for (size_t i = 0; i < r.Lineas.size(); ++i) r.Lineas[i].idMovimientoInventario = 9000 + static_cast<qint32>(i);
    return r;
  }
  // Builds an entry for guion. Guardado is left at its default, and the reason and the conflict
  // flag are what the caller should read.
  static ResultadoPosteoVenta Fallo(const QString& motivo, bool conflicto = false) {
    ResultadoPosteoVenta r;
    r.Motivo = motivo;
    r.ConflictoConcurrencia = conflicto;
    // What a careless engine might leave in a failed answer: never adopted.
    r.Encabezado.idVenta = 999;
    r.Sello.AdoptarSello(QVariant::fromValue(qint64(99)));
    return r;
  }
};

// The validation's other parts, scripted.
struct ServiciosValidacionFalsos : ServiciosValidacionVenta {
  Bitacora* log = nullptr;
  // A default amount unless set; when reset to no value, MontoPagadoVenta fails and gives "sin
  // pagos" as the reason.
  std::optional<Monto> pagado = Monto();
  // Three answers are possible: open, closed, or no value at all.
  std::optional<bool> cajaAbierta = true;
  // The answer to the opening offered on a closed box: none, no offer can
  // be made; true, the box was opened there.
  std::optional<bool> aperturaOfrecida;
  bool recibeEfectivo = false;
  bool esquemaRetencion = false;
  bool aceptarEfectivo = true;
  Monto efectivoRecibido;
  bool comaEfectivo = false;
  // The amount the last PedirEfectivo was asked to collect, kept for the test to check.
  Monto montoPedido;
  bool costoOK = true;
  bool serialesOK = true;
  QString sqlVendedores;
  VentaDocumento documento;
  // The steps after a stored validation answer this.
  bool trasGuardarOK = true;

  void anotar(const QString& s) {
    if (log) (*log)(s);
  }
  std::optional<Monto> MontoPagadoVenta(qint32 id, QString& motivo) override {
    anotar(QStringLiteral("pagado %1").arg(id));
    if (!pagado) motivo = QStringLiteral("sin pagos");
    return pagado;
  }
  std::optional<bool> EstadoCaja() override {
    anotar(QStringLiteral("caja"));
    return cajaAbierta;
  }
  // Accepting the offer also changes cajaAbierta, so an EstadoCaja asked afterwards answers open.
  // A refusal or no answer leaves the box as it was.
  std::optional<bool> OfrecerAperturaCaja(const QString& pregunta, const QString&) override {
    anotar(QStringLiteral("ofrecer ") + pregunta);
    if (aperturaOfrecida && *aperturaOfrecida) cajaAbierta = true;
    return aperturaOfrecida;
  }
  bool CajaRecibeEfectivo() override { return recibeEfectivo; }
  bool ClienteTieneEsquemaRetencion(const QString& c) override {
    anotar(QStringLiteral("esquema ") + c);
    return esquemaRetencion;
  }
  bool PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& coma) override {
    anotar(QStringLiteral("efectivo"));
    montoPedido = aPagar;
    // The outputs are written even when the answer is a refusal, so a flow that uses them without
    // looking at the result shows up in a test.
    recibido = efectivoRecibido;
    coma = comaEfectivo;
    return aceptarEfectivo;
  }
  bool PrecioPorDebajoDelCostoOK(clsRenglonFactura&) override {
    anotar(QStringLiteral("costo"));
    return costoOK;
  }
  bool LoopSerialesValidados(clsRenglonFactura&) override {
    anotar(QStringLiteral("seriales"));
    return serialesOK;
  }
  bool RegistrarDocumentoVenta(qint32 id, qint32 tipo, const DatosDocumento& d, IVentanaVenta&) override {
    anotar(QStringLiteral("registrar %1 %2 %3").arg(id).arg(tipo).arg(d.Numero));
    return trasGuardarOK;
  }
  bool ActualizarAbonadosVenta(qint32 id, bool dev, qint32 planilla) override {
    anotar(QStringLiteral("abonados %1 %2 %3").arg(id).arg(dev).arg(planilla));
    return trasGuardarOK;
  }
  bool ImprimirComandasVenta(qint32 id) override {
    anotar(QStringLiteral("comandas %1").arg(id));
    return trasGuardarOK;
  }
  bool EmitirDocumentoGarantia(qint32 id) override {
    anotar(QStringLiteral("garantia %1").arg(id));
    return trasGuardarOK;
  }
  QString ConsultaVendedores() override { return sqlVendedores; }
  VentaDocumento VentaDeDocumento(qint32 n) override {
    anotar(QStringLiteral("documento %1").arg(n));
    return documento;
  }
  // Succeeds whatever trasGuardarOK says, and leaves the text argument as it came.
  bool ImprimirFacturaVenta(qint32 id, qint32 tipo, QString&) override {
    anotar(QStringLiteral("imprimir %1 %2").arg(id).arg(tipo));
    return true;
  }
};

struct DialogosFalsos : IDialogosVenta {
  Bitacora* log = nullptr;
  // Unset plays a cancelled choice: the call returns false and the caller's id is not touched.
  std::optional<QString> vendedor;
  bool PedirVendedor(const QString& sql, QString& id) override {
    if (log) (*log)(QStringLiteral("pedirVendedor ") + sql);
    if (!vendedor) return false;
    id = *vendedor;
    return true;
  }
};

// The cash-or-credit choice: the next answer (0 cancels), and what was asked.
struct OpcionesGuionadas {
  // Static, so answers and questions outlive a test; clear both lists before use, or an answer
  // left over is given to the next question asked.
  static inline std::deque<qint32> respuestas;
  static inline QStringList preguntas;
  static qint32 Elegir(bool, qint32 n, qint32 pre, const QString& titulo, const QString& a, const QString& b,
                       const QString&, const QString&) {
    // Title, count, preselected option and the first two captions, joined by bars. The first flag
    // and the last two texts are not recorded.
    preguntas << QStringLiteral("%1|%2|%3|%4|%5").arg(titulo).arg(n).arg(pre).arg(a, b);
    // With no answers left the choice counts as cancelled, so an unexpected question cannot hang a
    // test.
    if (respuestas.empty()) return 0;
    const qint32 r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
};

// Dereferenced without a check, so the text must be a number that parses.
inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Builds a line with fixed unit, store, layer and price list; only the item and the amounts vary.
// The texts are read as Latin-1, so keep item codes to plain ASCII. The discount is per unit, not
// for the whole line.
inline LineaVenta Linea(const char* item, const char* cant, const char* precio, const char* descuento = "0") {
  LineaVenta l;
  l.idItem = QString::fromLatin1(item);
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.ItemCapaCodigo = QStringLiteral("DEF");
  l.idLista = QStringLiteral("1");
  l.Cant = M(cant);
  l.PrecioUnitario = M(precio);
  l.DescuentoUnitario = M(descuento);
  // Must come last, because the totals are worked out from the amounts set above; a test that
  // changes one of them later has to call it again.
  l.CalcularTotales();
  return l;
}
