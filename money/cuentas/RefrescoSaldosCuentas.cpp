/*
 * Recomputes the cached balances of customers, suppliers and staff in turn through one shared
 * calculator, and reports each step if a listener was given. The steps are independent, so a
 * failed one does not stop those after it.
 */
#include "cuentas/RefrescoSaldosCuentas.h"

#include "cuentas/CalculoSaldosCuenta.h"
#include "cuentas/IAvanceSaldos.h"

bool RefrescoSaldosCuentas::Ejecutar(IAvanceSaldos* avance) {
  if (avance) avance->Titulo(TextoTitulo());
  // One cut-off for every party.
  const QDateTime corte = sesion_.Ahora();
  CalculoSaldosCuenta calculo(db_, sesion_);
  struct Paso {
    ClaseCuenta clase;
    const char* titulo;
  };
  static const Paso kPasos[] = {{ClaseCuenta::Cobrar, "Actualizar Saldos Clientes..."},
                                {ClaseCuenta::Pagar, "Actualizar Saldos Proveedores..."},
                                {ClaseCuenta::Personal, "Actualizar Saldos Personal..."}};
  bool todo = true;
  for (const Paso& p : kPasos) {
    if (avance) avance->Paso(QString::fromUtf8(p.titulo));
    const auto r = calculo.RefrescarClase(p.clase, corte, [avance](int hechos, int total) {
      if (avance) avance->Progreso(hechos, total);
    });
    if (avance) {
      // A failed read is tested first, as the counts describe balances only when the movements
      // could be read.
      if (!r.consulta)
        avance->Registro(QStringLiteral("ERROR: no se pudieron leer los movimientos"));
      else if (r.fallidas > 0)
        avance->Registro(QStringLiteral("ERROR: %1 de %2 saldos no se pudieron actualizar").arg(r.fallidas).arg(r.partes));
      else
        avance->Registro(QStringLiteral("OK"));
    }
    // The step has already run here, so an earlier failure only fixes the final result at false.
    todo = todo && r.Completo();
  }
  return todo;
}
