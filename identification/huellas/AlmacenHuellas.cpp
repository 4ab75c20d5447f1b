#include "huellas/AlmacenHuellas.h"

#include "cifrado/SecretosInstalacion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"
#include "seguridad/BioHuellas.h"

namespace {
// Between the parts of a sealed template: neither a code nor base64 holds it.
constexpr char16_t kSeparador = 0x1F;

QString prefijoPlantilla(const QString& codigo, int dedo) {
  return codigo.trimmed().toUpper() + QChar(kSeparador) + QString::number(dedo) + QChar(kSeparador);
}

bool dedoValido(int dedo) { return dedo >= 1 && dedo <= 10; }
}  // namespace

const AlmacenHuellas::Tabla& AlmacenHuellas::TablaUsuarios() {
  static const Tabla t{QStringLiteral("Usuarios"), QStringLiteral("idUsuario"), QStringLiteral("Descripcion"),
                       QStringLiteral("BioHuella")};
  return t;
}

const AlmacenHuellas::Tabla& AlmacenHuellas::TablaPersonal() {
  static const Tabla t{QStringLiteral("Personal"), QStringLiteral("idPersonal"), QStringLiteral("Nombre"),
                       QStringLiteral("BioHuella")};
  return t;
}

std::optional<AlmacenHuellas::Tabla> AlmacenHuellas::TablaConocida(const QString& nombreTabla,
                                                                   const QString& campoClave,
                                                                   const QString& campoDescripcion, bool encriptado,
                                                                   const QString& campoHuella) {
  if (!encriptado) return std::nullopt;
  for (const Tabla* t : {&TablaUsuarios(), &TablaPersonal()}) {
    if (t->nombre.compare(nombreTabla.trimmed(), Qt::CaseInsensitive) == 0 &&
        t->clave.compare(campoClave.trimmed(), Qt::CaseInsensitive) == 0 &&
        t->descripcion.compare(campoDescripcion.trimmed(), Qt::CaseInsensitive) == 0 &&
        t->campoHuella.compare(campoHuella.trimmed(), Qt::CaseInsensitive) == 0)
      return *t;
  }
  return std::nullopt;
}

AlmacenHuellas::AlmacenHuellas(clsDB& db) : db_(db) {}

QString AlmacenHuellas::SellarPlantilla(const QString& codigo, int dedo, const QByteArray& plantilla) {
  if (codigo.trimmed().isEmpty() || !dedoValido(dedo) || plantilla.isEmpty()) return QString();
  return SecretosInstalacion::sellar(prefijoPlantilla(codigo, dedo) + QString::fromLatin1(plantilla.toBase64()));
}

std::optional<QByteArray> AlmacenHuellas::AbrirPlantilla(const QString& codigo, int dedo, const QString& guardada) {
  const SecretosInstalacion::Lote lote;
  return AbrirPlantilla(codigo, dedo, guardada, lote);
}

std::optional<QByteArray> AlmacenHuellas::AbrirPlantilla(const QString& codigo, int dedo, const QString& guardada,
                                                         const SecretosInstalacion::Lote& lote) {
  if (codigo.trimmed().isEmpty() || !dedoValido(dedo)) return std::nullopt;
  const std::optional<QString> abierta = lote.abrir(guardada.trimmed());
  if (!abierta) return std::nullopt;
  const QString prefijo = prefijoPlantilla(codigo, dedo);
  if (!abierta->startsWith(prefijo, Qt::CaseInsensitive)) return std::nullopt;
  auto bytes = QByteArray::fromBase64Encoding(abierta->mid(prefijo.size()).toLatin1(),
                                              QByteArray::AbortOnBase64DecodingErrors);
  if (!bytes || bytes.decoded.isEmpty()) return std::nullopt;
  return std::move(bytes.decoded);
}

bool AlmacenHuellas::CargarDedos(const QString& codigo, Dedos& dedos) {
  dedos.clear();
  if (codigo.trimmed().isEmpty()) return true;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Dedo, Plantilla FROM BioHuellas_Detalle WHERE idBioHuella = ? "
                                       "ORDER BY Dedo"),
                        {codigo.trimmed()}, {.soloAvance = true}))
    return false;
  const SecretosInstalacion::Lote lote;
  for (; !rs.Eof(); rs.MoveNext()) {
    const int dedo = rs.Entero(QStringLiteral("Dedo"));
    if (auto p = AbrirPlantilla(codigo, dedo, rs.Texto(QStringLiteral("Plantilla")), lote)) dedos.insert(dedo, *p);
  }
  return true;
}

QString AlmacenHuellas::nuevoCodigo() {
  for (;;) {
    const QString c = Core::NuevoGUID();
    bool exito = false;
    const bool hay =
        db_.HayRegistrosSQL(QStringLiteral("SELECT idBioHuella FROM BioHuellas WHERE idBioHuella = ") +
                                db_.Sintaxis().Strg(c, false),
                            &exito);
    if (!exito) return QString();
    if (!hay) return c;
  }
}

bool AlmacenHuellas::Guardar(const QString& modulo, QString& codigo, const Dedos& dedos) {
  const QString mod = modulo.trimmed();
  const QString cod = codigo.trimmed().isEmpty() ? nuevoCodigo() : codigo.trimmed();
  if (cod.isEmpty()) return false;

  // Sealed before anything is written: a template that cannot be sealed
  // stops the saving with nothing changed.
  QVector<QPair<int, QString>> filas;
  for (auto it = dedos.cbegin(); it != dedos.cend(); ++it) {
    const QString sellada = SellarPlantilla(cod, it.key(), it.value());
    if (sellada.isEmpty()) return false;
    filas.append({it.key(), sellada});
  }

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const auto fin = db_.EjecutarTransaccion([&] {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idBioHuella FROM BioHuellas WHERE idBioHuella = ?"), {cod}))
      return false;
    const bool existe = !rs.Eof();
    rs.Close();
    const QVariant valorModulo = mod.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(mod);
    if (existe) {
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE BioHuellas SET Modulo = ? WHERE idBioHuella = ?"), nullptr,
                                {valorModulo, cod}))
        return false;
    } else if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO BioHuellas (idBioHuella, Modulo) VALUES (?, ?)"),
                                     nullptr, {cod, valorModulo})) {
      return false;
    }
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM BioHuellas_Detalle WHERE idBioHuella = ?"), nullptr, {cod}))
      return false;
    const QString insertar =
        QStringLiteral("INSERT INTO BioHuellas_Detalle (idBioHuella, Dedo, Plantilla, Huella, TieneImagen) VALUES "
                       "(?, ?, ?, NULL, ") +
        s.sFalse() + QStringLiteral(")");
    for (const auto& [dedo, sellada] : filas)
      if (!db_.EjecutarSQLParam(insertar, nullptr, {cod, dedo, sellada})) return false;
    return true;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) return false;
  codigo = cod;
  return true;
}

bool AlmacenHuellas::CargarGaleria(const QString& modulo, QVector<ILectorHuellas::PlantillaGaleria>& galeria) {
  galeria.clear();
  const QString mod = modulo.trimmed();
  clsRecordset rs;
  const bool abierto =
      mod.isEmpty()
          ? db_.AbrirRs(rs,
                        QStringLiteral("SELECT idBioHuella, Dedo, Plantilla FROM BioHuellas_Detalle ORDER BY "
                                       "idBioHuella, Dedo"),
                        {.soloAvance = true})
          : db_.AbrirRsParam(rs,
                             QStringLiteral("SELECT D.idBioHuella, D.Dedo, D.Plantilla FROM BioHuellas_Detalle D "
                                            "INNER JOIN BioHuellas H ON D.idBioHuella = H.idBioHuella WHERE "
                                            "H.Modulo = ? ORDER BY D.idBioHuella, D.Dedo"),
                             {mod}, {.soloAvance = true});
  if (!abierto) return false;
  const SecretosInstalacion::Lote lote;
  for (; !rs.Eof(); rs.MoveNext()) {
    ILectorHuellas::PlantillaGaleria p;
    p.clave = rs.Texto(QStringLiteral("idBioHuella")).trimmed();
    p.dedo = rs.Entero(QStringLiteral("Dedo"));
    auto bytes = AbrirPlantilla(p.clave, p.dedo, rs.Texto(QStringLiteral("Plantilla")), lote);
    if (!bytes) continue;
    p.plantilla = std::move(*bytes);
    galeria.append(std::move(p));
  }
  return true;
}

AlmacenHuellas::Busqueda AlmacenHuellas::BuscarEnTabla(const Tabla& tabla, const QString& codigo, QString& clave,
                                                       QString& descripcion) {
  clave.clear();
  descripcion.clear();
  const QString buscado = codigo.trimmed();
  if (buscado.isEmpty()) return Busqueda::NoEncontrado;
  // Only the two tables this class knows reach here: their names are ours.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT ") + tabla.clave + s.Sep() + tabla.descripcion + s.Sep() +
                       tabla.campoHuella + QStringLiteral(" FROM ") + tabla.nombre + QStringLiteral(" WHERE ") +
                       tabla.campoHuella + QStringLiteral(" IS NOT NULL"),
                   {.soloAvance = true}))
    return Busqueda::Error;
  const SecretosInstalacion::Lote lote;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString c = rs.Texto(tabla.clave);
    if (BioHuellas::DescifrarHuella(c, rs.Texto(tabla.campoHuella), lote) != buscado) continue;
    clave = c;
    descripcion = rs.Texto(tabla.descripcion);
    return Busqueda::Encontrado;
  }
  return Busqueda::NoEncontrado;
}
