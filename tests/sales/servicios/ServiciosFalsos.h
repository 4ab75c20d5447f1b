#pragma once
#include <optional>
// Stand-ins the sale's service and restaurant tests install: security that
// grants the rights a test names and records the event log, a kitchen
// that numbers tickets in the caller's transaction and records what it
// prints, an account re-totaller, dialogs with scripted answers.
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "almacen/IComandas.h"
#include "restaurante/ICuentasRestaurant.h"
#include "preguntas/IDialogosVenta.h"

class SeguridadFalsa : public ServiciosSeguridad {
 public:
  std::set<qint32> concedidos;
  std::vector<qint32> pedidos;
  QString supervisor = QStringLiteral("SUPER");
  bool fallarEvento = false;
  struct Evento {
    qint32 tipo;
    QString nombre;
    QString descripcion;
    qint32 codigo;
    bool enTransaccion;
  };
  std::vector<Evento> eventos;

  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    pedidos.push_back(permiso);
    if (!concedidos.count(permiso)) return false;
    if (autorizadoPor) *autorizadoPor = supervisor;
    return true;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString&, qint32, clsDB* db, const QString&) override {
    if (fallarEvento) return false;
    eventos.push_back({tipo, nombreCorto, descripcion, codigo, db != nullptr && db->NivelTransaccion() > 0});
    return true;
  }
};

// Tickets are rows of a table of the test's own, so a rollback takes them
// back as it would take the kitchen's.
class ComandasFalsas : public IComandas {
 public:
  std::vector<qint32> impresas;
  bool fallarCreacion = false;
  bool fallarAnulacion = false;
  bool fallarConteo = false;
  bool CrearComanda(clsDB& db, qint32 idVenta, bool anulacion, qint32& numero, QString& razon) override {
    if (fallarCreacion || (anulacion && fallarAnulacion)) {
      razon = QStringLiteral("sin papel");
      return false;
    }
    if (!db.EjecutarSQL(QStringLiteral("INSERT INTO ComandasPrueba (idVenta, Anulacion, Renglones) VALUES (%1, %2, 0)")
                            .arg(idVenta)
                            .arg(anulacion ? 1 : 0)))
      return false;
    clsRecordset rs;
    if (!db.AbrirRs(rs, QStringLiteral("SELECT MAX(Numero) AS N FROM ComandasPrueba"))) return false;
    numero = rs.Entero(QStringLiteral("N"));
    return true;
  }
  bool EstablecerNumeroRenglones(clsDB& db, qint32 numero, qint32 renglones, QString& razon) override {
    if (fallarConteo) {
      razon = QStringLiteral("sin conteo");
      return false;
    }
    return db.EjecutarSQL(
        QStringLiteral("UPDATE ComandasPrueba SET Renglones = %1 WHERE Numero = %2").arg(renglones).arg(numero));
  }
  void ImprimirComanda(qint32 numero) override { impresas.push_back(numero); }
};

class CuentasFalsas : public ICuentasRestaurant {
 public:
  std::vector<qint32> recalculadas;
  qint32 fallarCon = 0;
  bool RecalcularCuenta(clsDB& db, qint32 idVenta, QString& razon) override {
    recalculadas.push_back(idVenta);
    if (idVenta == fallarCon) {
      razon = QStringLiteral("sin totales");
      return false;
    }
    return db.NivelTransaccion() > 0;
  }
};

class DialogosFalsos : public IDialogosVenta {
 public:
  bool razonAceptada = true;
  qint32 razon = 3;
  QString comentario;
  QString cuentaElegida;
  EleccionVariante variante = EleccionVariante::NoPreparado;
  QStringList variantes;
  bool PedirRazonQuitar(qint32& idRazon, QString& comentarios, bool) override {
    idRazon = razon;
    comentarios = comentario;
    return razonAceptada;
  }
  // The account whose line moves, as the chooser is told (it leaves it out).
  qint32 origenOfrecido = 0;
  bool SeleccionarCuentaDestino(const QString&, qint32 origen, QString& clave) override {
    origenOfrecido = origen;
    clave = cuentaElegida;
    return !cuentaElegida.isEmpty();
  }
  // How much of a line moves: what is offered unless told otherwise.
  std::optional<Monto> cantidadMovida;
  bool cantidadAceptada = true;
  bool PedirMontoVenta(const QString&, Monto& valor) override {
    if (cantidadMovida) valor = *cantidadMovida;
    return cantidadAceptada;
  }
  EleccionVariante SeleccionarVariantePrincipal(const QString&, QStringList& elegidas) override {
    if (variante == EleccionVariante::Aceptado) elegidas = variantes;
    return variante;
  }
};

// Installs a stand-in for the test's lifetime.
template <class I, class T>
class Instalado {
 public:
  Instalado() : impl(std::make_shared<T>()) { RegistroServicios::Instalar<I>(impl); }
  ~Instalado() { RegistroServicios::Retirar<I>(); }
  T* operator->() { return impl.get(); }
  T& operator*() { return *impl; }
  std::shared_ptr<T> impl;
};
