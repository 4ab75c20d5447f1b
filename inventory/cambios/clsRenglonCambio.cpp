/*
 * Keeps an exchange's lines in memory and moves them to and from CambiosPorGarantia_Detalle. A
 * line enters through Agregar, which fills actual_ and appends a copy of it; its number is its
 * position plus one, so a removal renumbers the lines after it. Saving deletes the exchange's
 * stored rows and inserts the lines again, while loading swaps in a whole new vector only once the
 * query has opened.
 */
#include "cambios/clsRenglonCambio.h"

#include <QSqlError>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

void clsRenglonCambio::Limpiar() { lineas_.clear(); }

bool clsRenglonCambio::CargarLineaMovimiento(const QString& idItem, const QString& Descripcion,
                                             const QString& SerialEntrada, const QString& DepositoEntrada,
                                             const QString& SerialSalida, const QString& DepositoSalida, bool) {
  // The arguments give each serial before its warehouse while LineaCambio declares the warehouse
  // first; all are QString, so a swapped pair here would still compile.
  actual_ = {idItem, Descripcion, DepositoEntrada, SerialEntrada, DepositoSalida, SerialSalida};
  return true;
}

qint32 clsRenglonCambio::Agregar(const QString& idItem, const QString& Descripcion, const QString& SerialEntrada,
                                 const QString& DepositoEntrada, const QString& SerialSalida,
                                 const QString& DepositoSalida) {
  if (!CargarLineaMovimiento(idItem, Descripcion, SerialEntrada, DepositoEntrada, SerialSalida, DepositoSalida))
    return 0;
  if (Renglones() >= kMaximoRenglones) return 0;
  lineas_.push_back(actual_);
  return Renglones();
}

bool clsRenglonCambio::EliminarItem(qint32 n, bool) {
  if (lineas_.empty()) return true;
  // A number past the count is refused as one below 1 is: it never takes
  // the last line in its place.
  if (n < 1 || n > Renglones()) return false;
  lineas_.erase(lineas_.begin() + (n - 1));
  return true;
}

bool clsRenglonCambio::DevolverLineaCambio(qint32 n, LineaCambio& linea, bool) const {
  if (n < 1 || n > Renglones()) return false;
  linea = Linea(n);
  return true;
}

bool clsRenglonCambio::DuplicadoOK(const QString& serialEntrada, const QString& serialSalida) const {
  for (qint32 n = 1; n <= Renglones(); ++n) {
    const LineaCambio& l = Linea(n);
    QString texto;
    // Incoming is compared only with incoming and outgoing only with outgoing; when one line
    // repeats both serials, the incoming text wins.
    if (l.SerialEntrada == serialEntrada)
      texto = TextoEntradaDuplicada();
    else if (l.SerialSalida == serialSalida)
      texto = TextoSalidaDuplicada();
    else
      continue;
    ServicioMensajes::MsgBox(texto + QString::number(n), vb::Exclamation | vb::OKOnly, Seguridad::NombreProducto());
    return false;
  }
  return true;
}

clsRenglonCambio::FilaLista clsRenglonCambio::Fila(qint32 n) const {
  const LineaCambio& l = Linea(n);
  return {QStringLiteral("_") + QString::number(n), l.idItem, l.Descripcion,
          l.DepositoSalida + QStringLiteral(": ") + l.SerialSalida,
          l.DepositoEntrada + QStringLiteral(": ") + l.SerialEntrada};
}

bool clsRenglonCambio::AgregarRenglones(qint32 idCambio, QString& error) {
  errorRenglon_ = 0;
  error.clear();
  if (lineas_.empty()) return true;
  if (!db_) {
    error = TextoErrorAsentar();
    return false;
  }
  // The old rows go first so that saving an exchange again does not double them. The empty case
  // returned above, so it leaves stored rows in place.
  if (!db_->EjecutarSQLParam(QStringLiteral("DELETE FROM CambiosPorGarantia_Detalle WHERE idCambio = ?"), nullptr,
                             {idCambio}, {.avisarError = false})) {
    error = TextoErrorAsentar() + QStringLiteral(": ") + db_->UltimoError().text();
    return false;
  }
  clsSentenciaPreparada& insertar = db_->SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO CambiosPorGarantia_Detalle (idCambio, idItem, SerialSalida, SerialEntrada, "
                     "DepositoSalida, DepositoEntrada) VALUES (?, ?, ?, ?, ?, ?)"));
  for (qint32 n = 1; n <= Renglones(); ++n) {
    const LineaCambio& l = Linea(n);
    // The values follow the column list, with both serials ahead of both warehouses. The first
    // failure stops the loop, and the rows inserted before it stay until the caller rolls back.
    if (!insertar.Ejecutar(
            {idCambio, l.idItem, l.SerialSalida, l.SerialEntrada, l.DepositoSalida, l.DepositoEntrada})) {
      errorRenglon_ = n;
      error = TextoErrorAsentar() + QStringLiteral(" (renglón ") + QString::number(n) + QStringLiteral("): ") +
              db_->UltimoError().text();
      return false;
    }
  }
  return true;
}

bool clsRenglonCambio::CargarRenglones(qint32 Clave, bool) {
  if (!db_) return false;
  // The LEFT JOIN keeps a stored line whose item has no row in Items.
  clsRecordset rs;
  // In entry order: the key grows with each stored line.
  if (!db_->AbrirRsParam(rs,
                         QStringLiteral("SELECT D.idItem, D.DepositoEntrada, D.DepositoSalida, D.SerialEntrada, "
                                        "D.SerialSalida, I.Descripcion FROM CambiosPorGarantia_Detalle D LEFT JOIN "
                                        "Items I ON D.idItem = I.idItem WHERE D.idCambio = ? ORDER BY D.idCPGD"),
                         {Clave}, {.soloAvance = true}))
    return false;
  std::vector<LineaCambio> leidas;
  for (; !rs.Eof(); rs.MoveNext())
    leidas.push_back({rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("Descripcion")),
                      rs.Texto(QStringLiteral("DepositoEntrada")), rs.Texto(QStringLiteral("SerialEntrada")),
                      rs.Texto(QStringLiteral("DepositoSalida")), rs.Texto(QStringLiteral("SerialSalida"))});
  lineas_ = std::move(leidas);
  return true;
}

bool clsRenglonCambio::EstablecerEstado(qint32, bool, bool, bool, bool) { return false; }
