#pragma once
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "FilaClaveAseguradora.h"
#include "numeros/Monto.h"

class clsDB;
class clsRenglonServicio;
class clsSQLSyntaxEngine;

// A patient's insurer authorisations: requested, assigned by the insurer
// and executed on one instalment of a service line. Every change is one
// statement that repeats the state it expects (not yet assigned; assigned
// and not yet executed), so of two stations acting on one authorisation
// exactly one wins; an instalment takes one authorisation at most (the
// table's unique key, and a check in the same transaction).
class ClavesAseguradora {
 public:
  enum class Lista { SinAsignar, Asignadas, Ejecutadas };

  enum class Resultado {
    Hecho,
    NoExiste,
    YaAsignada,   // assigning: another station assigned it first
    NoAsignada,   // executing: it has not been assigned
    YaEjecutada,  // executing: it is bound to an instalment already
    CuotaNoEncontrada,
    CuotaFacturada,
    CuotaAbonada,
    CuotaCubierta,    // the instalment has an authorisation already
    CuotaCambiada,    // its amount is no longer the one shown
    SinCuotaInicial,  // the new service left no initial instalment
    ServicioFallido,  // the new service order could not be saved
    Fallido,          // a statement failed
  };

  // What one authorisation holds now.
  struct Estado {
    bool Existe = false;
    bool Asignado = false;
    std::optional<Monto> MontoClave;
    qint32 idCuota = 0;
    // The fee-schedule code asks for the insurer's key.
    bool RequiereClave = false;
  };

  // One stored instalment as the binding checks it.
  struct Cuota {
    qint32 idFila = 0;
    Monto MontoCuota;
    qint32 idVenta = 0;
    qint32 idMovimientoCuenta = 0;
    qint32 idClave = 0;
  };

  explicit ClavesAseguradora(clsDB& db) : db_(db) {}

  // The list query of a patient's authorisations, its values left as "?"
  // in `parametros`: only assigned ones (`asignado`; else only requested
  // ones), without instalment or with one (both only with `asignado`).
  static QString CadenaSQLClaves(const clsSQLSyntaxEngine& s, bool asignado, bool sinCuota, bool conCuota,
                                 const QString& idCliente, const QString& idPaciente, QVariantList& parametros);
  // The executed authorisations of an insurer with their instalments.
  static QString CadenaSQLEjecutadasAseguradora(const QString& idAseguradora, QVariantList& parametros);

  bool Listar(Lista lista, const QString& idCliente, const QString& idPaciente,
              std::vector<FilaClaveAseguradora>& filas);
  bool EjecutadasAseguradora(const QString& idAseguradora, std::vector<FilaClaveAseguradora>& filas);
  // The insurer's name; empty when there is none of that code.
  QString NombreAseguradora(const QString& idAseguradora);

  bool LeerClave(qint32 idClave, Estado& e);
  bool LeerCuota(qint32 idOrdenServicioDetalle, qint32 numeroCuota, std::optional<Cuota>& c);

  // The insurer's key as it is stored: trimmed, upper case, no blanks.
  static QString NormalizarClave(const QString& texto);

  // The insurer authorised it: by `usuario`, with the key (none when empty),
  // at the server's time. Only while nobody assigned it.
  Resultado Asignar(qint32 idClave, const QString& usuario, const QString& clave);

  // Binds the assigned authorisation to instalment `numeroCuota` of line
  // `idOrdenServicioDetalle`, taking its amount, in one transaction that
  // finds the instalment unpaid, uncovered and of the amount shown.
  Resultado AsignarACuota(qint32 idClave, qint32 idOrdenServicioDetalle, qint32 numeroCuota, const Monto& montoCuota);

  // Saves the service order the collection prepared (its one line added
  // and its header prepared, every question asked) and binds the assigned
  // authorisation to the line's initial instalment with the line's net
  // amount, all in one transaction: when the binding changes no row the
  // order goes too. The collection adopts the saved order only after the
  // commit.
  Resultado EjecutarConNuevoServicio(qint32 idClave, clsRenglonServicio& renglones);

  // Called inside the transaction, before the authorisation is bound
  // (tests: another station acts, or the step fails with false).
  std::function<bool()> antesDeVincular;

 private:
  // The binding itself: exactly one row or failure.
  Resultado vincular(qint32 idClave, qint32 idFila, const Monto& monto);
  bool leerCuotaFila(const QString& condicion, const QVariantList& valores, std::optional<Cuota>& c);

  clsDB& db_;
};
