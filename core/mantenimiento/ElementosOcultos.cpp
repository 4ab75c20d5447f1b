/*
 * Lists the records flagged as hidden by running one query per entry of a fixed table of sources
 * and gathering the rows into a single vector. The queries give their columns the same aliases, so
 * one loop fills Elemento whichever table is read. The result follows the order of the sources;
 * within a source no ORDER BY is set.
 */
#include "mantenimiento/ElementosOcultos.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QVector<ElementosOcultos::Fuente>& ElementosOcultos::Fuentes() {
  static const QVector<Fuente> fuentes{
      {QStringLiteral("Item"), QStringLiteral("Items"), QStringLiteral("idItem"), QStringLiteral("Descripcion")},
      {QStringLiteral("Vendedor"), QStringLiteral("Personal"), QStringLiteral("idPersonal"), QStringLiteral("Nombre")},
  };
  return fuentes;
}

// Table and field names are joined into the text as they stand, so F must come from fixed values
// such as Fuentes(). The LEFT JOIN keeps records whose OcultoDesde matches no workstation.
QString ElementosOcultos::ConsultaFuente(const clsSQLSyntaxEngine& Sintaxis, const Fuente& F) {
  return QStringLiteral("SELECT T.") + F.CampoCodigo + QStringLiteral(" TablaCodigo, T.") + F.CampoDescripcion +
         QStringLiteral(" TablaDescripcion, T.OcultoPor, E.Nombre OcultoDesde, T.OcultoFecha Fecha FROM ") + F.Tabla +
         QStringLiteral(" T LEFT JOIN EstacionesDeTrabajo E ON T.OcultoDesde = E.idEstacion WHERE T.Oculto = ") +
         Sintaxis.sTrue();
}

QVector<ElementosOcultos::Elemento> ElementosOcultos::Leer(clsDB& db) {
  QVector<Elemento> r;
  for (const Fuente& f : Fuentes()) {
    // A part not installed yet (the sales staff of the point of sale) has
    // nothing hidden: it is left out without a word.
    if (!db.ExisteTabla(f.Tabla)) continue;
    clsRecordset rs;
    if (!db.AbrirRs(rs, ConsultaFuente(db.Sintaxis(), f))) continue;
    for (; !rs.Eof(); rs.MoveNext()) {
      Elemento e;
      e.Tipo = f.TipoMostrado;
      e.Codigo = rs.Texto(QStringLiteral("TablaCodigo"));
      e.Descripcion = rs.Texto(QStringLiteral("TablaDescripcion"));
      e.OcultoPor = rs.Texto(QStringLiteral("OcultoPor"));
      e.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
      e.OcultoDesde = rs.Texto(QStringLiteral("OcultoDesde"));
      r.push_back(e);
    }
  }
  return r;
}
