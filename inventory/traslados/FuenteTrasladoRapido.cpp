#include "FuenteTrasladoRapido.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/ConsultasInventario.h"
#include "traslados/ListaDepositos.h"

FuenteTrasladoRapido::Lectura FuenteTrasladoRapido::LeerItem(const QString& idItem, Item& item) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sql = QStringLiteral(
                          "SELECT idItem, Descripcion, idPatron, RequiereSeriales FROM Items WHERE idItem = ? AND "
                          "Oculto = %1 AND RequiereSerialesCompuesto = %1")
                          .arg(s.sFalse());
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {s.ValorStrg(idItem, false)}, {.soloAvance = true, .avisarError = false}))
    return Lectura::Error;
  if (rs.Eof()) return Lectura::NoEncontrado;
  item.idItem = rs.Texto(QStringLiteral("idItem"));
  item.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  item.idPatron = rs.EsNulo(QStringLiteral("idPatron")) ? QString() : rs.Texto(QStringLiteral("idPatron")).trimmed();
  item.RequiereSeriales = !rs.EsNulo(QStringLiteral("RequiereSeriales")) &&
                          rs.Entero(QStringLiteral("RequiereSeriales")) == s.BoolOLEDBRs(true);
  return Lectura::Encontrado;
}

QList<PresentacionDisponible> FuenteTrasladoRapido::UnidadesTraslado(const QString& idItem) const {
  const qint32 libre = ConsultasInventario::Ignorar;
  return ConsultasInventario(db_, inventario_)
      .PresentacionesDisponibles(idItem.toUpper(), libre, libre, ConsultasInventario::Si, libre, libre);
}

bool FuenteTrasladoRapido::LeerDepositos(const QString& usuario, Depositos& d) const {
  ListaDepositos lista(db_, usuario, inventario_);
  const auto llenar = [&](bool desde, QStringList& codigos, QString& seleccion) {
    ListaDepositos::Filtro f;
    f.TrasladoDesde = desde;
    f.TrasladoHasta = !desde;
    f.TipoCero = true;
    QString inv = inventario_;
    if (!lista.Llenar(f, inv)) return false;
    codigos = lista.Codigos();
    seleccion.clear();
    for (const QString& c : codigos)
      if (MismoDeposito(c, QStringLiteral("DEF"))) seleccion = c;
    return true;
  };
  return llenar(true, d.desde, d.seleccionDesde) && llenar(false, d.hasta, d.seleccionHasta);
}

bool FuenteTrasladoRapido::CantidadTecleada(const QString& texto, Monto& cantidad) {
  cantidad = Monto(1);
  const QString t = texto.trimmed();
  std::optional<Monto> m = Monto::leer(t);
  if (!m) m = Monto::leerInvariante(t);
  if (!m) return false;
  const std::optional<qint32> entero = m->aEntero32();
  if (!entero) return false;
  if (*entero >= 1) cantidad = Monto(static_cast<int>(*entero));
  return true;
}

bool FuenteTrasladoRapido::MismoDeposito(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}
