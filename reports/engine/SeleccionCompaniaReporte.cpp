/*
 * Turns a company scope into the SQL conditions and header texts of the reports, and loads that
 * scope from the database. CargarDatosCompania fills code, branch and inventory along with the
 * header data; both condition methods then read those three fields through partes and envolver, so
 * they filter alike and differ only in how values are written. An empty field means no filter on
 * it. TextoEncabezadoFiscalCompania reads the header data of the same scope, while the option and
 * e-mail methods do not use it.
 */
#include "SeleccionCompaniaReporte.h"

#include <stdexcept>

#include <QLoggingCategory>
#include <QRegularExpression>

#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/TextosPais.h"

Q_LOGGING_CATEGORY(lcAlcanceReportes, "velmora.reportes.alcance")

namespace {

// An alias of the caller's own: a plain name, never a piece of SQL.
void comprobarAlias(const QString& alias) {
  // Aliases go into the SQL text unbound, so their form is checked: "C" passes, "C.x" and "1A"
  // throw, and an empty one means unqualified columns.
  static const QRegularExpression nombre(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!alias.isEmpty() && !nombre.match(alias).hasMatch())
    throw std::invalid_argument("alias no válido en la condición de compañía: " + alias.toStdString());
}

QString columna(const QString& alias, const char* nombre) {
  const QString c = QString::fromLatin1(nombre);
  return alias.isEmpty() ? c : alias + QLatin1Char('.') + c;
}

struct Parte {
  QString columna;
  QString valor;
};

// The parts of the scope's condition, in order, and how to wrap them.
QList<Parte> partes(const AlcanceCompania& a, const SeleccionCompaniaReporte::ArgumentosCondicion& arg) {
  const QString aliasC = arg.AliasCompania;
  const QString aliasS = arg.AliasSede.isEmpty() ? aliasC : arg.AliasSede;
  const QString aliasI = arg.AliasInventario.isEmpty() ? aliasC : arg.AliasInventario;
  comprobarAlias(aliasC);
  comprobarAlias(aliasS);
  comprobarAlias(aliasI);
  QList<Parte> r;
  if (!a.CompaniaCodigo.isEmpty()) r.append({columna(aliasC, "idCompania"), a.CompaniaCodigo});
  if (!a.CompaniaSede.isEmpty()) r.append({columna(aliasS, "idSedeCompania"), a.CompaniaSede});
  if (!a.CompaniaInventario.isEmpty() && !arg.OmitirInventario)
    r.append({columna(aliasI, "Inv"), a.CompaniaInventario});
  return r;
}

QString envolver(const QString& condicion, const SeleccionCompaniaReporte::ArgumentosCondicion& arg) {
  // Returns before the switches apply, so no WHERE or AND is left without a condition. With both
  // on, "Inv = ?" becomes " WHERE  (Inv = ?)  AND ", and the caller must add another condition
  // after it.
  if (condicion.isEmpty()) return {};
  QString c = QStringLiteral(" (") + condicion + QStringLiteral(") ");
  if (arg.AgregarAnd) c += QStringLiteral(" AND ");
  if (arg.AnteponerWhere) c.prepend(QStringLiteral(" WHERE "));
  return c;
}

// Company texts are stored plain; a value in the program's cipher is read
// deciphered. One that looks enciphered but does not decipher is not shown
// as garbage: it is left empty and logged.
bool pareceCifrado(const QString& t) {
  static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
  static const QRegularExpression letra(QStringLiteral("[A-Fa-f]"));
  // Requires an even length of 16 or more, hex digits only and at least one letter, so a long
  // number such as 1234567890123456 is read as plain text.
  return t.size() >= 16 && t.size() % 2 == 0 && hex.match(t).hasMatch() && letra.match(t).hasMatch();
}

QString descifrar(const clsRecordset& rs, const char* campo, const QString& compania) {
  const QString almacenado = rs.Texto(QString::fromLatin1(campo));
  if (!pareceCifrado(almacenado)) return almacenado;
  QString copia = almacenado;
  bool exito = false;
  const QString claro = clsEncriptor().Decrypt(copia, exito);
  if (exito) return claro;
  qCWarning(lcAlcanceReportes).noquote() << "No se pudo descifrar" << campo << "de la compañía" << compania
                                         << "; el encabezado lo deja en blanco.";
  return {};
}

// Stops before FROM so that CargarDatosCompania can add the branch columns when a branch is given.
constexpr const char* kSelectCompania =
    "SELECT C.idCompania,C.Descripcion,C.RIF,C.Direccion,C.Telefonos,C.NombreComercial,C.Activo,C.idPais,"
    "C.idMoneda,C.RetieneIVAAProveedores,C.RetieneIVAAProveedoresDesde ";

}  // namespace

SeleccionCompaniaReporte::OpcionesSeleccion SeleccionCompaniaReporte::OpcionesSeleccionCompania(
    qint32 n, const PermisosCompania& p) {
  OpcionesSeleccion o;
  if (n == 5) {
    o.ElegirCompania = true;
    o.ElegirSede = true;
  } else if (n == 37 || n == 38 || n == 62) {
    o.ElegirCompania = true;
    o.ElegirSede = true;
    o.TodasSedes = true;
  }
  // Rights can only remove what the report allows. Report 37 with rights 171 and 174 alone keeps
  // ElegirCompania and TodasSedes but not ElegirSede.
  o.ElegirCompania = o.ElegirCompania && p.ElegirCompania;
  o.TodasCompanias = o.TodasCompanias && p.TodasCompanias;
  o.ElegirSede = o.ElegirSede && p.ElegirSede;
  o.TodasSedes = o.TodasSedes && p.TodasSedes;
  o.Siempre = true;
  return o;
}

SeleccionCompaniaReporte::Condicion SeleccionCompaniaReporte::CondicionCompaniaParam(
    const AlcanceCompania& alcance, const ArgumentosCondicion& argumentos) {
  Condicion c;
  QStringList piezas;
  // Text and values grow in the same pass, so the nth "?" matches the nth value. Company "01" and
  // inventory "A" with alias "C" and no branch give " (C.idCompania = ? AND C.Inv = ?) " with
  // values "01", "A".
  for (const auto& p : partes(alcance, argumentos)) {
    piezas << p.columna + QStringLiteral(" = ?");
    c.valores << p.valor;
  }
  c.sql = envolver(piezas.join(QStringLiteral(" AND ")), argumentos);
  return c;
}

QString SeleccionCompaniaReporte::CondicionCompania(const AlcanceCompania& alcance, const clsSQLSyntaxEngine& sql,
                                                    const ArgumentosCondicion& argumentos) {
  QStringList piezas;
  for (const auto& p : partes(alcance, argumentos)) piezas << p.columna + QStringLiteral(" = ") + sql.Strg(p.valor);
  return envolver(piezas.join(QStringLiteral(" AND ")), argumentos);
}

bool SeleccionCompaniaReporte::CargarDatosCompania(AlcanceCompania& alcance, clsDB& db, const QString& compania,
                                                   const QString& sede) {
  if (compania.isEmpty()) {
    // Every company: nothing of one company's scope may stay, its inventory
    // neither.
    alcance.CompaniaCodigo.clear();
    alcance.CompaniaSede.clear();
    alcance.CompaniaInventario.clear();
    return true;
  }
  QString sql = QString::fromLatin1(kSelectCompania);
  QVariantList valores{compania};
  if (sede.isEmpty()) {
    sql += QStringLiteral(" FROM Companias C WHERE idCompania = ?");
  } else {
    // The inner join gives no row when the branch belongs to another company, and the load then
    // fails.
    sql += QStringLiteral(
        ", S.idCompaniaSede, S.Descripcion DescripcionSede, S.Direccion DireccionSede ,S.Telefonos TelefonosSede, "
        "S.Inv, S.PieDoc1,S.PieDoc2,S.PieDoc3, S.EncDoc1, S.EncDoc2, S.EncDoc3 FROM Companias C INNER JOIN "
        "CompaniasSede S ON (C.idCompania = S.idCompania AND C.idCompania = ? AND S.idCompaniaSede = ?)");
    valores << sede;
  }
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores) || rs.Eof()) return false;

  // Fields are filled in a copy that replaces the scope only at the end; fields not set here keep
  // their earlier values.
  AlcanceCompania a = alcance;
  a.CompaniaPais = rs.Texto(QStringLiteral("idPais"));
  a.CompaniaCodigo = rs.Texto(QStringLiteral("idCompania"));
  a.CompaniaDireccion = descifrar(rs, "Direccion", compania);
  a.CompaniaTelefonos = descifrar(rs, "Telefonos", compania);
  a.CompaniaNombreFiscal = descifrar(rs, "Descripcion", compania);
  a.CompaniaRIF = descifrar(rs, "RIF", compania);
  if (sede.isEmpty()) {
    a.CompaniaSede.clear();
    // An inventory kept from an earlier branch would still narrow the queries of the whole
    // company.
    a.CompaniaInventario.clear();
    a.CompaniaPieDocumento = a.CompaniaDireccion;
    a.CompaniaNombre = a.CompaniaNombreFiscal;
  } else {
    a.CompaniaSede = rs.Texto(QStringLiteral("idCompaniaSede"));
    a.CompaniaNombre =
        a.CompaniaNombreFiscal + QStringLiteral(" (") + descifrar(rs, "DescripcionSede", compania) + QLatin1Char(')');
    a.CompaniaDireccion = descifrar(rs, "DireccionSede", compania);
    a.CompaniaInventario = rs.Texto(QStringLiteral("Inv"));
    const QString pie1 = rs.Texto(QStringLiteral("PieDoc1"));
    const QString pie2 = rs.Texto(QStringLiteral("PieDoc2"));
    const QString pie3 = rs.Texto(QStringLiteral("PieDoc3"));
    // The footer's later lines count only if the one before is filled: with PieDoc1 "A", PieDoc2
    // empty and PieDoc3 "C" it is just "A". Without the first, the branch address, already loaded
    // above, serves as footer.
    if (pie1.isEmpty()) {
      a.CompaniaPieDocumento = a.CompaniaDireccion;
    } else {
      a.CompaniaPieDocumento = pie1.trimmed();
      if (!pie2.isEmpty()) {
        a.CompaniaPieDocumento += QLatin1Char('\n') + pie2.trimmed();
        if (!pie3.isEmpty()) a.CompaniaPieDocumento += QLatin1Char('\n') + pie3.trimmed();
      }
    }
  }
  alcance = a;
  return true;
}

QString SeleccionCompaniaReporte::TextoEncabezadoFiscalCompania(const AlcanceCompania& a) {
  QString t;
  if (!a.CompaniaRIF.isEmpty())
    t += TextosPais::NombreIdentificacion(a.CompaniaPais) + QStringLiteral(": ") + a.CompaniaRIF + QLatin1Char('\n');
  if (!a.CompaniaDireccion.isEmpty())
    t += QStringLiteral("DOMICILIO FISCAL: ") + a.CompaniaDireccion + QLatin1Char('\n');
  if (!a.CompaniaTelefonos.isEmpty()) t += QStringLiteral("TELEFONOS: ") + a.CompaniaTelefonos + QLatin1Char('\n');
  return t;
}

QString SeleccionCompaniaReporte::CamposEmailReporte(const clsSQLSyntaxEngine& sql, qint32 tipo, const QString& id,
                                                     const QString& contenido, const QString& titulo,
                                                     const QString& numeroDocumento, const QString& tipoDocumento) {
  // id enters the statement as it is, while the two texts go through Strg. The list has no comma
  // at either end, so the builder adds its own.
  QString r = QString::number(tipo) + QStringLiteral(" cpoEmail_Tipo, ") + id + QStringLiteral(" CPOEMAIL_ID, ") +
              sql.Strg(contenido) + QStringLiteral(" cpoEmail_Contenido, ") + sql.Strg(titulo) +
              QStringLiteral(" cpoEmail_Titulo");
  // The number decides for both columns: without it tipoDocumento is ignored, and with it
  // tipoDocumento must hold an expression too, or its alias would have nothing before it.
  if (!numeroDocumento.isEmpty())
    r += QStringLiteral(", ") + numeroDocumento + QStringLiteral(" cpoEmail_NumeroDocumento, ") + tipoDocumento +
         QStringLiteral(" cpoEmail_TipoDocumento");
  return r;
}
