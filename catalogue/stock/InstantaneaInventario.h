#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

class clsDB;

// The snapshot of each day's stock, kept per inventory: a header in
// InstantaneasInventario and the quantities on hand of the inventory by
// warehouse, item, unit and lot (with the cells of a size pattern) in
// InstantaneasInventario_Detalle. Each inventory has its own snapshot of
// the day from each origin (the start-up's, which the daily stock upload
// reads, and the batch run's); a snapshot of another inventory or origin
// never stands for it. Every header written here is filed (Archivo "1"): an
// unfiled one ("0") marks an inventory whose initial adjustment is still
// outstanding. Nothing here shows a message: a failed statement is left in
// the database object's last error.
class InstantaneaInventario {
 public:
  // Numbered from 1: the process window's snapshot hands them back as its
  // outcome, where 0 means it gave none.
  enum class Resultado {
    Tomada = 1,  // the header and its quantities were written
    YaExistia,  // the inventory already had that day's snapshot (another station took it)
    Error,      // nothing was written
  };

  // What the daily check did.
  struct Verificacion {
    Resultado toma = Resultado::YaExistia;
    bool mensual = false;
    bool purgaFallida = false;
    qint32 purgadas = 0;
  };

  // The cells of a size pattern an on-hand row carries.
  static constexpr int kCeldas = 36;
  // Who takes a snapshot: the daily check at start-up or the batch run.
  static constexpr int kOrigenArranque = 1;
  static constexpr int kOrigenLote = 0;
  // The filed mark of Archivo, and the unfiled one.
  static QString Archivada() { return QStringLiteral("1"); }
  static QString SinArchivar() { return QStringLiteral("0"); }

  explicit InstantaneaInventario(clsDB& db) : db_(db) {}

  // The statement that copies the inventory's on-hand rows (values: the
  // header's key, the inventory) under a header.
  static const QString& SentenciaDetalle();

  // Writes the snapshot of inventory inv for day dia (taken at fecha, from
  // origen: 1 the start-up, 0 the batch run) in a transaction of its own:
  // the header only when the inventory has none for that day and origin,
  // then every non-zero on-hand row of the inventory. A failure at any step
  // leaves no header. codigo receives the header's key, also when it
  // already existed.
  Resultado Tomar(const QString& inv, const QDate& dia, const QDateTime& fecha, int origen, bool mensual,
                  qint32* codigo = nullptr);

  // The inventory has a snapshot of that day from that origin; leido false
  // when the query failed.
  bool Existe(const QString& inv, const QDate& dia, bool* leido = nullptr, int origen = kOrigenArranque);

  // Deletes the daily snapshots of every inventory dated diasConservar days
  // before hoy or earlier, with their quantities; monthly ones stay. Zero or
  // fewer days keep everything.
  bool Purgar(const QDate& hoy, int diasConservar, qint32* borradas = nullptr);

  // At each start-up: takes today's start-up snapshot of the inventory when
  // it has none (a batch run's snapshot of the day does not count; monthly when the inventory has none yet this month) and then calls
  // abrirLote (a new upload lot), also when the snapshot failed, but not
  // when another station took it first; then purges old daily snapshots.
  // A failed look-up counts as no snapshot. tomar, when given, takes the
  // snapshot in place of Tomar (told whether it is the monthly one).
  Verificacion VerificarDiaria(const QString& inv, const QDate& hoy, const QDateTime& ahora, int diasConservar,
                               const std::function<void()>& abrirLote,
                               const std::function<Resultado(bool mensual)>& tomar = {});

 private:
  bool leerCodigo(const QString& inv, const QDate& dia, int origen, qint32& codigo, bool& leido);
  bool hayDesde(const QString& inv, const QDate& desde, bool& leido);

  clsDB& db_;
};
