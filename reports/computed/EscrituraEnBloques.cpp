/*
 * Writes blocks of rows inside one transaction; the first insert that fails ends the loop and
 * makes the callback return false.
 */
#include "EscrituraEnBloques.h"

#include <memory>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"

bool EscrituraEnBloques::Escribir(clsDB& db, const std::vector<QVariantList>& bloques, int columnas,
                                  int filasPorBloque, const std::function<QString(int)>& insercion) {
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    std::unique_ptr<clsSentenciaPreparada> completa;
    for (const QVariantList& valores : bloques) {
      // Integer division, so columnas must not be 0: 12 values in 4 columns are 3 rows.
      const int filas = static_cast<int>(valores.size() / columnas);
      if (filas < filasPorBloque) {
        if (!db.EjecutarSQLParam(insercion(filas), nullptr, valores)) return false;
        continue;
      }
      // The SQL is built for the first full block only, so later full blocks need the same row
      // count.
      if (!completa) completa = db.Preparar(insercion(filas));
      if (!completa || !completa->Preparada() || !completa->Ejecutar(valores)) return false;
    }
    return true;
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}
