/*
 * Test code fills maps, sets and queues on these objects, runs the code under test, then reads
 * back the recorded calls and counters. VecinosPrecios registers the currency, security and dialog
 * objects through PrestarServicio, so code that looks those services up reaches them. PreciosFijos
 * is not registered there and has to be handed over separately. Events are the exception to canned
 * answers: they go through BitacoraEventos to the caller's database, so a test can look for them
 * there.
 */
#pragma once
// Stand-ins the price tests share: the price engine, the currencies, the
// rights and event log, and the sale's dialogs, each answering from what
// the test put in it and recording what it was asked.
#include <QMap>
#include <QSet>
#include <QString>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "ServicioPrestado.h"
#include "ServiciosDinero.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "precios/IUbicadorPrecio.h"
#include "seguridad/BitacoraEventos.h"
#include "preguntas/IDialogosVenta.h"

// The text must parse as an invariant number, such as "4.50" with a point, because the result is
// dereferenced unchecked.
inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Prices by item; an item not listed has no price.
struct PreciosFijos : IUbicadorPrecio {
  QMap<QString, Monto> precios;
  QSet<QString> exentos;
  std::vector<PriceQuery> consultas;
  bool UbicarPrecio(PriceQuery& q, clsDB&) override {
    // Recorded before any field is filled in, so the test sees the query as the caller sent it,
    // even when no price is found.
    consultas.push_back(q);
    if (!precios.contains(q.idItem)) return false;
    q.Precio = precios.value(q.idItem);
    q.Exento = exentos.contains(q.idItem);
    q.PrecioManual = false;
    q.DescuentoSugerido = Monto();
    q.DescuentoPorcentual = false;
    // Factor 1, currency "0" and a zero foreign price go with each price found, so a listed item
    // needs only its amount.
    q.FactorCambio = Monto(1);
    q.MonedaExt = QStringLiteral("0");
    q.PrecioExt = Monto();
    return true;
  }
};

// Currencies by code, one of them marked foreign.
struct MonedasFijas : ServiciosDinero {
  struct Moneda {
    Monto factor;
    QString simbolo;
    bool extranjera = false;
  };
  QMap<QString, Moneda> monedas;
  int lecturas = 0;
  bool ObtenerFactorCambio(QString& codigo, Monto& factor, bool, QString& simbolo, bool& esLocal, bool buscarExtranjera,
                           bool& esExtranjera) override {
    // Counts failed lookups too, so a test can tell whether a rate was read again.
    ++lecturas;
    for (auto it = monedas.cbegin(); it != monedas.cend(); ++it) {
      // A foreign search ignores the incoming code and takes the first marked currency in key
      // order. With "1" unmarked and "2" foreign, it answers "2" and overwrites codigo, even if
      // "1" came in.
      if (buscarExtranjera ? !it->extranjera : it.key() != codigo) continue;
      codigo = it.key();
      factor = it->factor;
      simbolo = it->simbolo;
      esLocal = false;
      esExtranjera = it->extranjera;
      return true;
    }
    return false;
  }
};

// Rights granted by number; events written to the log through the caller's
// database object, unless told to fail.
struct SeguridadPrueba : ServiciosSeguridad {
  struct Pregunta {
    qint32 permiso;
    bool autorizacion;
    bool mensaje;
  };
  std::mutex m;
  std::set<qint32> concedidos;
  std::vector<Pregunta> preguntas;
  bool fallarEvento = false;
  int eventosEnTransaccion = 0;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool autorizacion, bool mensaje,
                        QString* autorizadoPor) override {
    std::lock_guard<std::mutex> l(m);
    preguntas.push_back({permiso, autorizacion, mensaje});
    // The name is filled in even when the right is refused, so only the return value tells whether
    // it was granted.
    if (autorizadoPor) *autorizadoPor = QStringLiteral("SUPERVISOR");
    return concedidos.count(permiso) > 0;
  }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32 numerico,
                       const QString& cadena, qint32 peligrosidad, clsDB* db, const QString& autorizadoPor) override {
    {
      // The lock covers the check and the counter, and is released before the database write
      // below.
      std::lock_guard<std::mutex> l(m);
      if (fallarEvento || !db) return false;
      // Counted before the write, so this tells how many events were attempted inside an open
      // transaction, not how many were stored.
      if (db->NivelTransaccion() > 0) ++eventosEnTransaccion;
    }
    BitacoraEventos::Evento e;
    e.Tipo = tipo;
    e.NombreCorto = corto;
    e.Descripcion = descripcion;
    e.CodigoRegistroNumerico = numerico;
    e.CodigoRegistroCadena = cadena;
    e.PeligrosidadEvento = peligrosidad;
    e.AutorizadoPor = autorizadoPor;
    return BitacoraEventos(*db).RegistrarEvento(e, db);
  }
  std::vector<qint32> permisos() {
    std::vector<qint32> v;
    // Keeps the order of asking, and a right asked twice appears twice.
    for (const auto& p : preguntas) v.push_back(p.permiso);
    return v;
  }
};

// The sale's dialogs, answering from queues (an empty queue cancels).
struct DialogosPrueba : IDialogosVenta {
  std::mutex m;
  // In these queues an amount accepts the dialog with that value, while an empty optional cancels
  // one call and is used up. To cancel first and then accept 5, queue std::nullopt and then 5.
  std::deque<std::optional<Monto>> descuentosGlobales;
  std::deque<std::optional<Monto>> montos;
  std::deque<std::optional<DescuentoPedido>> descuentosRenglon;
  std::vector<QString> textosMonto;
  std::vector<Monto> montosMostrados;
  std::vector<PeticionDescuentoRenglon> peticiones;
  int pitidos = 0;

  bool PedirDescuentoGlobal(Monto& valor) override {
    if (descuentosGlobales.empty()) return false;
    const auto r = descuentosGlobales.front();
    descuentosGlobales.pop_front();
    if (!r) return false;
    valor = *r;
    return true;
  }
  bool PedirMontoVenta(const QString& texto, Monto& valor) override {
    std::lock_guard<std::mutex> l(m);
    textosMonto.push_back(texto);
    // Taken before the answer overwrites valor, so it holds the amount the dialog was offered.
    montosMostrados.push_back(valor);
    if (montos.empty()) return false;
    const auto r = montos.front();
    montos.pop_front();
    if (!r) return false;
    valor = *r;
    return true;
  }
  bool PedirDescuentoRenglon(const PeticionDescuentoRenglon& p, DescuentoPedido& r) override {
    peticiones.push_back(p);
    if (descuentosRenglon.empty()) return false;
    const auto d = descuentosRenglon.front();
    descuentosRenglon.pop_front();
    if (!d) return false;
    r = *d;
    return true;
  }
  void AvisoSonoro() override { ++pitidos; }
};

// Installs the stand-ins for a test's lifetime.
struct VecinosPrecios {
  MonedasFijas dinero;
  SeguridadPrueba seguridad;
  DialogosPrueba dialogos;
  VecinosPrecios() {
    PrestarServicio<ServiciosDinero>(&dinero);
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    PrestarServicio<IDialogosVenta>(&dialogos);
  }
  // Runs before the members are destroyed, so no registered pointer outlives its object. It clears
  // the services rather than restoring earlier ones, so two instances should not overlap.
  ~VecinosPrecios() {
    PrestarServicio<ServiciosDinero>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
  }
};
