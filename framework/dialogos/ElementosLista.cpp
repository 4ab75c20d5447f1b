#include "dialogos/ElementosLista.h"

#include "seriales/ReglasSeriales.h"

QString ElementosLista::Normalizar(const QString& texto, Validacion validacion, ReglasSeriales& reglas) {
  QString e = texto.toUpper().trimmed();
  if (e.isEmpty() || validacion == Validacion::NoValidar) return e;
  reglas.TipoRegla(validacion == Validacion::ESNIMEI ? ReglasSeriales::kIMEICelularesGSM
                                                      : ReglasSeriales::kGSMNoVerificables);
  if (!reglas.Procesar(e)) return {};
  return e;
}

QString ElementosLista::NormalizarDescripcion(const QString& texto) { return texto.toUpper().trimmed(); }

QString ElementosLista::Resultado(const QString& descripcion, const QStringList& elementos) {
  QString r = descripcion;
  if (!elementos.isEmpty()) r += QStringLiteral("\r\n") + elementos.join(QStringLiteral(", "));
  return r;
}
