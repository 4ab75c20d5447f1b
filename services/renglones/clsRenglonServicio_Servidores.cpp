/*
 * Replaces the person and role at one position of a stored service line and hands back who held it
 * before. The checks and the change work on a copy of the line, which then goes to
 * guardarVinculado, so a refusal leaves the lines in memory as they were. People and roles are two
 * lists read by the same position.
 */
#include "mensajes/ServicioMensajes.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// Outer spaces and case do not count: " ab" and "AB" are the same.
bool mismoServidor(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace

QString clsRenglonServicio::TextoSoloServiciosValidos() {
  return QStringLiteral("Esta función solo está disponible en servicios previamente válidos");
}

QString clsRenglonServicio::TextoCombinacionAsignada(const QString& idPersonal, const QString& idRol) {
  return QStringLiteral("Ya está asignada esta combinación ") + idPersonal + u'/' + idRol;
}

bool clsRenglonServicio::AjustarServidorServicioExistente(qint32 indice, CambioServidorRenglon& cambio) {
  motivo_.clear();
  cambio.Anterior.clear();
  if (!indiceValido(indice)) return fallo(QStringLiteral("El renglón no existe."));
  typeLineaServicio l = linea(indice);
  if (!vinculo_ || idOrdenRegistro_ <= 0 || l.idOrdenServicioDetalle <= 0) return avisar(TextoSoloServiciosValidos());
  if (!l.EsServicio()) return fallo(QStringLiteral("El renglón no es un servicio."));
  const qint32 p = cambio.Posicion;
  // Posicion counts from 0, unlike the line number, which starts at 1.
  if (p < 0 || p >= l.Servidores.size()) return fallo(QStringLiteral("El servidor elegido no está en el renglón."));
  const QString nuevo = cambio.Nuevo.trimmed();
  const QString rol = cambio.Rol.trimmed();
  // Only the person is required; an empty role is accepted.
  if (nuevo.isEmpty()) return fallo(QStringLiteral("No se eligió el nuevo servidor."));
  while (l.Roles.size() < l.Servidores.size()) l.Roles.append(QString());
  cambio.Anterior = l.Servidores.at(p);
  // The same person in the same role changes nothing.
  if (mismoServidor(cambio.Anterior, nuevo) && mismoServidor(l.Roles.at(p), rol)) return false;
  for (qsizetype i = 0; i < l.Servidores.size(); ++i)
    if (i != p && mismoServidor(l.Servidores.at(i), nuevo) && mismoServidor(l.Roles.at(i), rol))
      return avisar(TextoCombinacionAsignada(nuevo, rol));
  l.Servidores[p] = nuevo;
  l.Roles[p] = rol;
  // The caller gets the trimmed values back before the write, so they are set even if it fails.
  cambio.Nuevo = nuevo;
  cambio.Rol = rol;
  // Memory takes the line only once it is committed.
  return guardarVinculado(indice, l);
}
