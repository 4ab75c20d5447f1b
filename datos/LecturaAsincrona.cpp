/*
 * Chooses at each call between the installed reader and a row-by-row copy into memory; both fill
 * the same Resultado, so a caller need not know which one ran. The reader is a bare pointer that
 * nothing here deletes, so it must outlive its installation.
 */
#include "LecturaAsincrona.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {
std::atomic<ILecturaAsincrona*> g_instalada{nullptr};
}  // namespace

void LecturaAsincrona::Instalar(ILecturaAsincrona* lectura) { g_instalada = lectura; }

ILecturaAsincrona* LecturaAsincrona::Instalada() { return g_instalada; }

bool LecturaAsincrona::Leer(clsDB& db, const QString& sql, ILecturaAsincrona::Resultado& resultado) {
  const QCoreApplication* app = QCoreApplication::instance();
  ILecturaAsincrona* lectura = Instalada();
  if (lectura && app && QThread::currentThread() == app->thread() && db.NivelTransaccion() == 0)
    return lectura->Leer(db, sql, resultado);
  return LeerSincrono(db, sql, resultado);
}

bool LecturaAsincrona::LeerSincrono(clsDB& db, const QString& sql, ILecturaAsincrona::Resultado& resultado) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  // Filled apart and moved out at the end. A query that opens but has no rows still hands over its
  // column names.
  ILecturaAsincrona::Resultado r;
  const int n = rs.NumeroCampos();
  for (int i = 0; i < n; ++i) r.columnas << rs.NombreCampo(i);
  for (; !rs.Eof(); rs.MoveNext()) {
    QVector<QVariant> fila;
    fila.reserve(n);
    for (int i = 0; i < n; ++i) fila << rs.Valor(i);
    r.filas << std::move(fila);
  }
  resultado = std::move(r);
  return true;
}
