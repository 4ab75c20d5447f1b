#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class clsDB;

// Copies a set of items, with everything they need to be stocked and sold,
// from this database into a target connection (another database, or this
// one): the colours, department classes, departments, brands, size
// patterns and currencies they refer to, the item rows, composite details,
// units, unit rows, barcodes and service settings and, for a destination
// inventory, their unit and lot rows and optionally their price lists and
// prices. Components of composite items go first, deepest first.
//
// Rows the target has are overwritten column by column, except currencies:
// the target's own currency rows (its local-currency flag, its rates) stay
// as they are and only the missing ones are added. The item codes are bound
// on each connection, never written into the SQL text. A composite whose
// components lead back to itself is copied once, without going round.
//
// No transaction is opened: the caller holds one on the target and rolls
// it back when the copy fails. Nothing is shown; Error() tells what failed.
class CopiaItems {
 public:
  // Position, limit and the text of the log line of a run.
  using Progreso = std::function<void(int posicion, int limite, const QString& texto)>;

  struct Opciones {
    bool incluirPrecios = false;
    // Only with prices: the target's prices of the items in the
    // destination inventory and lot are deleted before the copy.
    bool eliminarPrecios = false;
    // Empty: unit rows, lot rows and prices are not copied.
    QString inventarioDestino;
    // Empty: the current inventory.
    QString inventarioOrigen;
    // Empty: "DEF".
    QString capa;
  };

  CopiaItems(clsDB& origen, clsDB& destino) : origen_(origen), destino_(destino) {}

  void EstablecerProgreso(Progreso p) { progreso_ = std::move(p); }

  // True when every step that ran succeeded. Asking for prices without a
  // destination inventory fails after the item tables are copied.
  bool CopiarDatosItems(const QStringList& items, Opciones opciones);

  const QString& Error() const { return error_; }

 private:
  bool copiar(const QStringList& items, const Opciones& o, QSet<QString>& copiados);
  bool paso(const QString& tabla, const QString& condicion, const QStringList& items,
            const QStringList& coincidencia, const Opciones& o, bool conInventario = false,
            bool serviciosNulos = false, bool soloInsertar = false, const QVariantList& extra = {});
  bool tieneColumna(clsDB& db, const QString& tabla, const QString& columna) const;
  void avanzar(const QString& texto = {});

  clsDB& origen_;
  clsDB& destino_;
  Progreso progreso_;
  QString error_;
  QSet<QString> terminados_;  // items whose row is in the target
  QHash<QString, QString> originales_;  // codes as given, by their upper case
  QStringList diferidos_;     // items whose detail rows waited
  int posicion_ = 0;
  int limite_ = 0;
};
