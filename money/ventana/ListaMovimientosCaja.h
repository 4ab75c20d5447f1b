#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// The movements a register window lists: the non-annulled movements of the
// session's company and branch, newest first, of one register since its
// latest closing, or of every register that carry no shift number yet. The
// window's totals and balance are summed from the rows read.
class ListaMovimientosCaja {
 public:
  // How the register's lists show a date and time ("28/12/2026 15:04"),
  // through the program's formatter in its regional settings.
  static inline const QString kMascaraFecha = QStringLiteral("dd/mm/yyyy hh:nn");
  static QString TextoFecha(const QDateTime& fecha);

  enum class Alcance {
    // The register acted on (the workstation's, unless another is chosen),
    // above its latest closing.
    UnaCaja,
    // Every register's movements not stamped by a closing.
    Todas,
  };

  // Which movements a list, a count or a report of the register takes: the
  // condition (columns qualified by `alias`, values bound in order) and
  // what it covers in words, ending with a full stop.
  struct Filtro {
    QString condicion;
    QVariantList valores;
    QString descripcion;
  };
  struct PedidoFiltro {
    Alcance alcance = Alcance::UnaCaja;
    QString idCaja;
    // The register is this workstation's (described as "Esta caja").
    bool cajaEstacion = true;
    // " AND " before the condition.
    bool conAnd = false;
    // Replaces the bound of the latest closing (the reports by date).
    QString condicionExtra;
    QVariantList valoresExtra;
    QString descripcionExtra;
    // A shift's movements instead of anything else (> 0).
    qint32 idJornada = 0;
    QString alias;
  };
  Filtro ConstruirFiltro(const PedidoFiltro& p);

  struct Fila {
    qint32 idMovimiento = 0;
    QDateTime Fecha;
    QString idCaja;
    QString Concepto;
    Monto Egreso;
    Monto Ingreso;
    QString Medio;
    QString Punto;
    QString Numero;
    QString Cliente;
  };

  struct Totales {
    Monto Ingresos;
    Monto Egresos;
    Monto Saldo() const { return Ingresos - Egresos; }
  };

  struct Lista {
    std::vector<Fila> filas;
    Monto Ingresos;
    Monto Egresos;
    // What the list covers.
    QString descripcion;
    Monto Saldo() const { return Ingresos - Egresos; }
  };

  // A closed shift whose money still waits for the bank posting.
  struct JornadaPendiente {
    qint32 idJornada = 0;
    QString idCaja;
    QDateTime FechaCierre;
    Monto MontoCierre;
  };

  ListaMovimientosCaja(clsDB& db, SesionCaja sesion);

  // Nothing when the list could not be read.
  std::optional<Lista> Leer(Alcance alcance, const QString& idCaja);
  std::optional<Lista> Leer(PedidoFiltro pedido);
  // The incomings and outgoings of the list `Leer` reads, without its rows:
  // the same movements summed the same way, each distinct amount read once
  // beside how many movements carry it. Nothing when they could not be read.
  std::optional<Totales> LeerTotales(Alcance alcance, const QString& idCaja);
  // The register's shifts still pending for the banks, oldest first; every
  // register's when `idCaja` is empty. Nothing when they could not be read.
  std::optional<std::vector<JornadaPendiente>> JornadasPendientes(const QString& idCaja);
  // The codes of the registers other than `idCaja`, in order; nothing when
  // they could not be read.
  std::optional<QStringList> OtrasCajas(const QString& idCaja);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
