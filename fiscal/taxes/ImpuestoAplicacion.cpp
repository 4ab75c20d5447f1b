#include "taxes/ImpuestoAplicacion.h"

#include <QCoreApplication>

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "taxes/AlmacenImpuestos.h"
#include "texto/TablaCadenas.h"

ImpuestoAplicacion::ImpuestoAplicacion(clsDB* db) : db_(db) { Inicializar(); }

bool ImpuestoAplicacion::Inicializar() {
  // The engine is made before the database is brought up to date: a
  // database still without the rate table has no taxes yet, and no error
  // is shown for it.
  if (!db_ || !db_->ExisteTabla(QStringLiteral("Impuestos"))) {
    motor_.Inicializar({});
    return false;
  }
  return AlmacenImpuestos::CargarTabla(*db_, motor_);
}

bool ImpuestoAplicacion::ValoresImpuesto(QString& idImpuesto, QString& siglas, TasaImpuesto& alicuota,
                                         bool& predeterminado, bool avisarError, qint32& clase,
                                         TasaImpuesto& desgloseAdicional, QString& denominacionDesglose) {
  if (idImpuesto.isEmpty() && clase == -1) clase = 0;
  const FilaImpuesto* f = motor_.ValoresImpuesto(idImpuesto, clase);
  if (!f) {
    if (avisarError)
      ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaSinImpuesto), vb::Exclamation,
                               QCoreApplication::applicationName());
    return false;
  }
  siglas = f->siglas;
  alicuota = f->alicuota;
  predeterminado = f->activo && f->indiceClase == 0;
  desgloseAdicional = f->desglosarAdicional;
  denominacionDesglose = f->denominacionDesgloseAdicional;
  return true;
}
