#include "items/AlmacenItems.h"

#include "cambios/TraqueoCambios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QString AlmacenItems::kTabla = QStringLiteral("Items");
const QString AlmacenItems::kClave = QStringLiteral("idItem");
const QString AlmacenItems::kItemPredeterminado = QStringLiteral("DEF");

namespace {

QString monto(const clsSQLSyntaxEngine& s, const Monto& m) { return s.CampoMonedaMoneda(m.diezmilesimas()); }

// Alcohol grade and IAL mean nothing at 0 or below.
QString montoPositivo(const clsSQLSyntaxEngine& s, const Monto& m) {
  return m > Monto() ? monto(s, m) : QStringLiteral("NULL");
}

QString numero(qint32 n) { return QString::number(n); }

// Ends the transaction that a failed step doomed; the error waiting in the
// database object is shown once it has ended.
bool deshacer(clsDB& db) {
  if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  return false;
}

}  // namespace

bool AlmacenItems::EsPredeterminado(const QString& codigo) {
  return codigo.trimmed().compare(kItemPredeterminado, Qt::CaseInsensitive) == 0;
}

LecturaFicha AlmacenItems::Leer(const QString& codigo, bool agregar, DatosItem& d, LongitudesItem* longitudes) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  d = DatosItem{};
  d.idItem = codigo;
  clsRecordset rs;
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM Items"))
                              : QStringLiteral("SELECT * FROM Items WHERE idItem=") + s.Strg(codigo);
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  if (longitudes) {
    longitudes->Descripcion = rs.DefinedSize(QStringLiteral("Descripcion"));
    longitudes->Descripcion2 = rs.DefinedSize(QStringLiteral("Descripcion2"));
    longitudes->ReferenciaFabrica = rs.DefinedSize(QStringLiteral("ReferenciaFabrica"));
  }
  if (agregar) return LecturaFicha::Leido;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.idItem = rs.Texto(QStringLiteral("idItem"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.Descripcion2 = rs.Texto(QStringLiteral("Descripcion2"));
  d.idMarca = rs.Texto(QStringLiteral("idMarca"));
  d.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
  d.UsoInterno = rs.Logico(QStringLiteral("UsoInterno"));
  d.OrigenItem = rs.Entero(QStringLiteral("OrigenItem"));
  // A Null or unknown type counts as an article.
  const qint32 tipo = rs.Entero(QStringLiteral("TipoItem"));
  d.TipoItem = tipo == DatosItem::kCompuesto || tipo == DatosItem::kServicio ? tipo : DatosItem::kArticulo;
  d.Activo = rs.Logico(QStringLiteral("Activo"));
  d.idPatron = rs.Texto(QStringLiteral("idPatron"));
  d.ModificarDescripcion = rs.Logico(QStringLiteral("ModificarDescripcion"));
  d.RequiereSeriales = rs.Logico(QStringLiteral("RequiereSeriales"));
  d.Inventariar = rs.Logico(QStringLiteral("Inventariar"));
  d.Oculto = rs.Logico(QStringLiteral("Oculto"));
  d.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
  d.Contenido = rs.MontoCampo(QStringLiteral("Contenido"));
  d.RotuloContenido = rs.Texto(QStringLiteral("RotuloContenido"));
  d.GradoAlcoholico = rs.MontoCampo(QStringLiteral("GradoAlcoholico"));
  d.IAL = rs.MontoCampo(QStringLiteral("IAL"));
  d.ReferenciaFabrica = rs.Texto(QStringLiteral("ReferenciaFabrica"));
  d.Exento = rs.Logico(QStringLiteral("Exento"));
  d.Color = rs.Texto(QStringLiteral("Color"));
  d.FactorCambioUtilizado = rs.MontoCampo(QStringLiteral("FactorCambioUtilizado"));
  if (rs.ExisteCampo(QStringLiteral("UsarPatronDesde"))) d.UsarPatronDesde = rs.Entero(QStringLiteral("UsarPatronDesde"));
  if (rs.ExisteCampo(QStringLiteral("UsarPatronHasta"))) d.UsarPatronHasta = rs.Entero(QStringLiteral("UsarPatronHasta"));
  return LecturaFicha::Leido;
}

QString AlmacenItems::SQLCodigos(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse() + QStringLiteral(" ORDER BY idItem");
}

bool AlmacenItems::LlenarCodigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLCodigos(db_.Sintaxis()))) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idItem"));
  return true;
}

QString AlmacenItems::SentenciaGuardar(const DatosItem& d, bool nuevo, const clsSQLSyntaxEngine& s) {
  const QString Sep = s.Sep();
  const QString patron = d.idPatron.trimmed().isEmpty() ? QStringLiteral("NULL") : s.Strg(d.idPatron);
  if (nuevo) {
    const QStringList valores{s.Strg(d.idItem, false),
                              s.Strg(d.Descripcion),
                              s.Strg(d.Descripcion2),
                              s.Strg(d.idMarca),
                              s.Strg(d.idDepartamento),
                              s.Logico(d.UsoInterno),
                              numero(d.OrigenItem),
                              numero(d.TipoItem),
                              s.Logico(d.Activo),
                              patron,
                              s.Logico(d.ModificarDescripcion),
                              s.Logico(d.RequiereSeriales),
                              s.Logico(d.Inventariar),
                              s.sFalse(),
                              s.sFalse(),
                              s.sFalse(),
                              numero(d.ClaseI),
                              monto(s, d.Contenido),
                              s.Strg(d.RotuloContenido),
                              montoPositivo(s, d.GradoAlcoholico),
                              montoPositivo(s, d.IAL),
                              s.Strg(d.ReferenciaFabrica),
                              s.Logico(d.Exento),
                              s.Strg(d.Color)};
    return QStringLiteral("INSERT INTO Items( idItem, Descripcion, Descripcion2, idMarca, idDepartamento, UsoInterno, "
                          "OrigenItem, TipoItem, Activo, idPatron, ModificarDescripcion, RequiereSeriales, "
                          "Inventariar, RequiereSerialesCompuesto, CantidadAutomaticaCompuesto, Oculto, ClaseI, "
                          "Contenido, RotuloContenido, GradoAlcoholico, IAL, ReferenciaFabrica, Exento, Color  ) "
                          "VALUES (") +
           valores.join(Sep) + QStringLiteral(" );");
  }
  QString sql = QStringLiteral("UPDATE Items SET Oculto = ") + s.sFalse() + Sep;
  const QList<QPair<QString, QString>> columnas{
      {QStringLiteral("Descripcion"), s.Strg(d.Descripcion)},
      {QStringLiteral("Descripcion2"), s.Strg(d.Descripcion2)},
      {QStringLiteral("idMarca"), s.Strg(d.idMarca)},
      {QStringLiteral("idDepartamento"), s.Strg(d.idDepartamento)},
      {QStringLiteral("UsoInterno"), s.Logico(d.UsoInterno)},
      {QStringLiteral("OrigenItem"), numero(d.OrigenItem)},
      {QStringLiteral("Activo"), s.Logico(d.Activo)},
      {QStringLiteral("idPatron"), patron},
      {QStringLiteral("ModificarDescripcion"), s.Logico(d.ModificarDescripcion)},
      {QStringLiteral("RequiereSeriales"), s.Logico(d.RequiereSeriales)},
      {QStringLiteral("ClaseI"), numero(d.ClaseI)},
      {QStringLiteral("ReferenciaFabrica"), s.Strg(d.ReferenciaFabrica)},
      {QStringLiteral("Contenido"), monto(s, d.Contenido)},
      {QStringLiteral("Color"), s.Strg(d.Color)},
      {QStringLiteral("RotuloContenido"), s.Strg(d.RotuloContenido)},
      {QStringLiteral("GradoAlcoholico"), montoPositivo(s, d.GradoAlcoholico)},
      {QStringLiteral("IAL"), montoPositivo(s, d.IAL)},
      {QStringLiteral("Exento"), s.Logico(d.Exento)}};
  for (const auto& c : columnas) sql += c.first + QLatin1Char('=') + c.second + Sep;
  // The composite type is kept by the composite items' own card.
  if (d.TipoItem != DatosItem::kCompuesto) sql += QStringLiteral("TipoItem=") + numero(d.TipoItem) + Sep;
  sql += QStringLiteral("Inventariar=") + s.Logico(d.Inventariar) + QStringLiteral("  WHERE idItem=") +
         s.Strg(d.idItem, false) + QLatin1Char(';');
  return sql;
}

bool AlmacenItems::Guardar(const DatosItem& d, bool nuevo, const QList<Paso>& pasos) {
  if (d.idItem.trimmed().isEmpty()) return false;
  if (!db_.vBeginTrans()) return false;
  qint32 filas = 0;
  if (!db_.EjecutarSQL(SentenciaGuardar(d, nuevo, db_.Sintaxis()), &filas,
                       {.codigoExplicacionError = nuevo ? 15002 : 15003}) ||
      filas != 1)
    return deshacer(db_);
  if (!TraqueoCambios::RegistrarCambioRegistro(db_, kTabla, nuevo, d.idItem)) return deshacer(db_);
  for (const Paso& p : pasos)
    if (p && !p()) return deshacer(db_);
  if (!ActualizarSolicitarDescomponer(d.idItem) || !GuardarRangoPatron(d.idItem, d.UsarPatronDesde, d.UsarPatronHasta))
    return deshacer(db_);
  return db_.vCommitTrans();
}

bool AlmacenItems::Eliminar(const QString& codigo, const QString& inventario, const Paso& eliminarImagenes) {
  if (codigo.trimmed().isEmpty() || EsPredeterminado(codigo)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString clave = s.Strg(codigo, false);
  if (!db_.vBeginTrans()) return false;
  qint32 filas = 0;
  // The stock rows go first: while they stand, the item's own row is still
  // referred to.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Cantidades WHERE Inv = ") + s.Strg(inventario, false) +
                           QStringLiteral(" AND idItem=") + clave + QLatin1Char(';'),
                       nullptr, {.codigoExplicacionError = 15001}) ||
      !db_.EjecutarSQL(QStringLiteral("DELETE FROM Items WHERE idItem=") + clave + QLatin1Char(';'), &filas,
                       {.codigoExplicacionError = 15001}) ||
      filas != 1 || (eliminarImagenes && !eliminarImagenes()))
    return deshacer(db_);
  return db_.vCommitTrans();
}

bool AlmacenItems::Ocultar(const QString& codigo, const QString& usuario, const QString& estacion) {
  if (codigo.trimmed().isEmpty() || EsPredeterminado(codigo)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 filas = 0;
  return db_.EjecutarSQL(QStringLiteral("UPDATE Items SET Oculto = ") + s.sTrue() + QStringLiteral(" , OcultoPor = ") +
                             s.Strg(usuario) + QStringLiteral(", OcultoFecha=") + s.AhoraServidor() +
                             QStringLiteral(", OcultoDesde=") + s.Strg(estacion) + QStringLiteral(" WHERE idItem = ") +
                             s.Strg(codigo, false),
                         &filas) &&
         filas == 1;
}

qint32 AlmacenItems::CantidadUnidadesItem(const QString& codigo) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) AS N FROM ItemsUnidades WHERE idItem = ") +
                           db_.Sintaxis().Strg(codigo, false)) ||
      rs.Eof())
    return -1;
  return rs.Entero(QStringLiteral("N"));
}

bool AlmacenItems::TieneExistenciaSinSeriales(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(
      QStringLiteral("SELECT I.idItem FROM Items AS I INNER JOIN Cantidades AS C ON I.idItem = C.idItem WHERE I.idItem = ") +
      s.Strg(codigo, false) + QStringLiteral(" AND I.RequiereSeriales = ") + s.sFalse() +
      QStringLiteral(" AND C.Cantidad <> 0"));
}

bool AlmacenItems::RequiereSerialesGuardado(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + s.Strg(codigo, false) +
                             QStringLiteral(" AND RequiereSeriales = ") + s.sTrue());
}

bool AlmacenItems::ItemAdmiteModoFraccionario(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + s.Strg(codigo, false) +
                             QStringLiteral(" AND RequiereSeriales = ") + s.sFalse() +
                             QStringLiteral(" AND TipoItem = 0 AND idPatron IS NULL"));
}

bool AlmacenItems::GuardarRangoPatron(const QString& codigo, qint32 desde, qint32 hasta) {
  const bool conRango = desde > 0;
  return db_.EjecutarSQL(QStringLiteral("UPDATE Items SET UsarPatronDesde = ") +
                         (conRango ? numero(desde) : QStringLiteral("NULL")) + QStringLiteral(", UsarPatronHasta = ") +
                         (conRango ? numero(hasta) : QStringLiteral("NULL")) + QStringLiteral(" WHERE idItem = ") +
                         db_.Sintaxis().Strg(codigo, false));
}

bool AlmacenItems::ActualizarSolicitarDescomponer(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString clave = s.Strg(codigo, false);
  // One statement for both answers: the item's own flags decide.
  const QString simple = QStringLiteral("EXISTS (SELECT 1 FROM Items I WHERE I.idItem = ") + clave +
                         QStringLiteral(" AND I.TipoItem = 0 AND I.Inventariar = ") + s.sTrue() +
                         QStringLiteral(" AND I.RequiereSeriales = ") + s.sFalse() +
                         QStringLiteral(" AND I.idPatron IS NULL)");
  return db_.EjecutarSQL(QStringLiteral("UPDATE ItemsUnidades SET SolicitarDescomponer = ") +
                         s.sIIF(simple, s.sTrue(), s.sFalse()) + QStringLiteral(" WHERE idItem = ") + clave);
}
