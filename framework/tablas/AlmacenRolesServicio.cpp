/*
 * Builds the SQL text that stores one service role and runs nothing itself: the caller executes
 * the statement it gets. The amounts are turned into literals first, and the INSERT and the UPDATE
 * share them, so a role's figures are written alike on either path.
 */
#include "tablas/AlmacenRolesServicio.h"

#include <QStringList>

#include "clsSQLSyntaxEngine.h"
#include "tablas/DatosRolServicio.h"
#include "tablas/PorcentajeFraccion.h"

QString AlmacenRolesServicio::TextoGuardar(const clsSQLSyntaxEngine& s, const QString& codigo,
                                           const DatosRolServicio& d, bool nuevo) {
  const bool porcentaje = d.ModoParticipacion == DatosRolServicio::Porcentaje;
  // The mode decides the unit of Monto: as a percentage 15 is written 0.15, otherwise the money
  // literal is built from its ten-thousandths, 150000. The amount has no meaning without the mode,
  // so both statements write the two together.
  const QString monto = porcentaje ? PorcentajeFraccion::FraccionDePorcentaje(d.ValorParticipacion)
                                   : s.CampoMonedaMoneda(d.ValorParticipacion.diezmilesimas());
  const QString deducir = PorcentajeFraccion::FraccionDePorcentaje(d.DeducirTDC);
  const QString modo = QString::number(porcentaje ? 1 : 0);
  if (nuevo)
    return QStringLiteral("INSERT INTO RolesServicio ( idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC ) "
                          "VALUES ( ") +
           QStringList{s.Strg(codigo), s.Strg(d.Descripcion), s.Logico(d.Activo), modo, monto, deducir}.join(
               QStringLiteral(", ")) +
           QStringLiteral(" )");
  return QStringLiteral("UPDATE RolesServicio SET Descripcion = ") + s.Strg(d.Descripcion) +
         QStringLiteral(", Activo = ") + s.Logico(d.Activo) + QStringLiteral(", ModoParticipacion = ") + modo +
         QStringLiteral(", Monto = ") + monto + QStringLiteral(", DeducirTDC = ") + deducir +
         QStringLiteral(" WHERE idRol = ") + s.Strg(codigo);
}
