// velmora-servidor-local: started by pkexec (as root) when the person who
// sets up this computer as the shop's database server asks for it, never at
// a start of the program. It does the few things that need root and
// nothing else:
//
//   velmora-servidor-local --comprobar
//       tells whether the server package is installed (no root needed)
//   velmora-servidor-local --preparar --base <database> --usuario <login>
//       the daily login's password comes on standard input, one line, so it
//       never shows in a process list
//
// --preparar writes the server settings the program relies on into a
// drop-in of its own (reachable from the network, table names in lower
// case, utf8mb4 with a case-insensitive collation, room for published
// updates, back-slash escapes kept), restarts the server, creates the
// database when it is missing, gives the calling operating-system account
// (the one pkexec names) every right on that database through unix_socket,
// with no password anywhere, and creates the daily login without any right:
// the program grants it data rights on the tables once they exist. Beside
// it the backup login, reachable from this computer only, gets what a
// backup and a restore need. The
// firewall is never changed; when one is active the rule to add is reported.
//
// Every answer is a line "KEY value" on standard output:
//   INSTALADO 0|1, FALTAN <packages>, SOCKET <path>, PUERTO <n>,
//   CUENTA <account>, TABLAS <tables in the database>, CORTAFUEGOS <rule>,
//   ERROR <text>
// Exit: 0 done, 3 the server is not installed, 4 the table-name setting
// cannot change on this server, 5 the server is too old, 64 wrong
// arguments, 70 any other failure.
//
// A build for the test suite (VELMORA_SERVIDOR_LOCAL_PRUEBAS) works on the
// test run's private server: the settings folder, the server program, its
// socket and the firewall tool come from the environment, and a restart is
// only recorded. Only that build reads them.
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kSalidaNoInstalado = 3;
constexpr int kSalidaMinusculas = 4;
constexpr int kSalidaVersion = 5;
// The oldest server the program runs on (its VersionMinimaServidor).
constexpr int kVersionMayor = 10;
constexpr int kVersionMenor = 5;
constexpr int kSalidaUso = 64;
constexpr int kSalidaInterna = 70;

constexpr const char* kNombreDropIn = "60-velmora.cnf";
constexpr const char* kPaquetes = "mariadb-server mariadb-client";

std::string Entorno(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v ? v : "";
}

#ifdef VELMORA_SERVIDOR_LOCAL_PRUEBAS
std::string CarpetaConfiguracion() { return Entorno("VELMORA_PRUEBA_CONF"); }
std::vector<std::string> ProgramasServidor() { return {Entorno("VELMORA_PRUEBA_MARIADBD")}; }
std::vector<std::string> Cliente() {
  return {"mariadb", "--no-defaults", "--protocol=socket", "--socket=" + Entorno("VELMORA_PRUEBA_SOCKET"), "-uroot"};
}
std::vector<std::string> HerramientasUfw() { return {Entorno("VELMORA_PRUEBA_UFW")}; }
std::vector<std::string> HerramientasFirewalld() { return {}; }
#else
std::string CarpetaConfiguracion() { return "/etc/mysql/mariadb.conf.d"; }
std::vector<std::string> ProgramasServidor() { return {"/usr/sbin/mariadbd", "/usr/sbin/mysqld"}; }
// root reaches the server through its own socket (unix_socket), as
// Debian sets it up.
std::vector<std::string> Cliente() { return {"/usr/bin/mariadb", "--protocol=socket", "-uroot"}; }
std::vector<std::string> HerramientasUfw() { return {"/usr/sbin/ufw"}; }
std::vector<std::string> HerramientasFirewalld() { return {"/usr/bin/firewall-cmd"}; }
#endif

bool EsEjecutable(const std::string& ruta) { return !ruta.empty() && access(ruta.c_str(), X_OK) == 0; }

void Informar(const std::string& clave, const std::string& valor) { std::cout << clave << ' ' << valor << '\n'; }

int Fallar(int codigo, const std::string& texto) {
  Informar("ERROR", texto);
  std::cout.flush();
  return codigo;
}

// Runs a program with its arguments, never through a shell: entrada goes to
// its standard input, its standard output comes back. The exit code, or -1
// when it could not run.
int Ejecutar(const std::vector<std::string>& argv, const std::string& entrada, std::string& salida) {
  int haciaHijo[2], desdeHijo[2];
  if (pipe2(haciaHijo, O_CLOEXEC) != 0) return -1;
  if (pipe2(desdeHijo, O_CLOEXEC) != 0) {
    close(haciaHijo[0]);
    close(haciaHijo[1]);
    return -1;
  }
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(haciaHijo[0], STDIN_FILENO);
    dup2(desdeHijo[1], STDOUT_FILENO);
    const int nulo = open("/dev/null", O_WRONLY);
    if (nulo >= 0) dup2(nulo, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // The search path pkexec gives is the system's; the test build finds
    // its client the same way.
    execvp(args[0], args.data());
    _exit(127);
  }
  close(haciaHijo[0]);
  close(desdeHijo[1]);
  size_t escrito = 0;
  bool entradaAbierta = true;
  if (entrada.empty()) {
    close(haciaHijo[1]);
    entradaAbierta = false;
  }
  salida.clear();
  for (;;) {
    pollfd fds[2] = {{desdeHijo[0], POLLIN, 0}, {entradaAbierta ? haciaHijo[1] : -1, POLLOUT, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (entradaAbierta && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(haciaHijo[1], entrada.data() + escrito, entrada.size() - escrito);
      if (n > 0) escrito += static_cast<size_t>(n);
      if (n < 0 || escrito == entrada.size()) {
        close(haciaHijo[1]);
        entradaAbierta = false;
      }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[4096];
      const ssize_t n = read(desdeHijo[0], buffer, sizeof buffer);
      if (n <= 0) break;
      salida.append(buffer, static_cast<size_t>(n));
    }
  }
  if (entradaAbierta) close(haciaHijo[1]);
  close(desdeHijo[0]);
  int estado = 0;
  while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

bool Sql(const std::string& sentencias, std::string& salida) {
  std::vector<std::string> argv = Cliente();
  argv.insert(argv.end(), {"--batch", "--skip-column-names"});
  return Ejecutar(argv, sentencias, salida) == 0;
}

bool ServidorInstalado() {
  for (const std::string& p : ProgramasServidor())
    if (EsEjecutable(p)) return true;
  return false;
}

bool SoloCaracteres(const std::string& texto, const char* extra, size_t maximo) {
  if (texto.empty() || texto.size() > maximo) return false;
  for (unsigned char c : texto)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
          std::strchr(extra, c)))
      return false;
  return true;
}

// A password inside a quoted literal; the session escapes with back-slashes.
bool LiteralClave(const std::string& clave, std::string& literal) {
  if (clave.empty() || clave.size() > 128) return false;
  literal = "'";
  for (unsigned char c : clave) {
    if (c < 0x20 || c == 0x7f) return false;
    if (c == '\'' || c == '\\') literal += '\\';
    literal += static_cast<char>(c);
  }
  literal += '\'';
  return true;
}

// The account of the person pkexec started this for.
std::string CuentaLlamante() {
  uid_t uid = getuid();
  const std::string pk = Entorno("PKEXEC_UID");
  if (!pk.empty()) {
    char* fin = nullptr;
    const unsigned long n = std::strtoul(pk.c_str(), &fin, 10);
    if (fin && *fin == '\0') uid = static_cast<uid_t>(n);
  }
  const passwd* pw = getpwuid(uid);
  return pw ? pw->pw_name : "";
}

bool EscribirDropIn(std::string& error) {
  const std::string carpeta = CarpetaConfiguracion();
  if (carpeta.empty()) {
    error = "no hay carpeta de configuración";
    return false;
  }
  const std::string ruta = carpeta + "/" + kNombreDropIn;
  const std::string temporal = ruta + ".nuevo";
  const std::string texto =
      "# Written by velmora-servidor-local: the server as Velmora expects it.\n"
      "[mysqld]\n"
      "bind-address = 0.0.0.0\n"
      "lower_case_table_names = 1\n"
      "character-set-server = utf8mb4\n"
      "collation-server = utf8mb4_unicode_ci\n"
      "max_allowed_packet = 256M\n"
      "sql_mode = STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION\n";
  const int fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = std::string("no se pudo escribir ") + ruta + ": " + std::strerror(errno);
    return false;
  }
  const bool ok = write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size()) && fsync(fd) == 0;
  close(fd);
  if (!ok || rename(temporal.c_str(), ruta.c_str()) != 0) {
    unlink(temporal.c_str());
    error = "no se pudo escribir " + ruta;
    return false;
  }
  return true;
}

bool Reiniciar() {
#ifdef VELMORA_SERVIDOR_LOCAL_PRUEBAS
  const std::string registro = CarpetaConfiguracion() + "/reinicios";
  FILE* f = std::fopen(registro.c_str(), "a");
  if (!f) return false;
  std::fputs("restart mariadb\n", f);
  std::fclose(f);
  return true;
#else
  std::string salida;
  return Ejecutar({"/usr/bin/systemctl", "restart", "mariadb"}, "", salida) == 0;
#endif
}

bool EsperarServidor(int intentos = 60) {
  std::string salida;
  for (int i = 0; i < intentos; ++i) {
    if (Sql("SELECT 1;\n", salida)) return true;
    usleep(500 * 1000);
  }
  return false;
}

std::string Recortar(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// The rule to add when a firewall is active; empty when none is.
std::string ReglaCortafuegos() {
  std::string salida;
  for (const std::string& ufw : HerramientasUfw())
    if (EsEjecutable(ufw) && Ejecutar({ufw, "status"}, "", salida) == 0 &&
        salida.find("Status: active") != std::string::npos)
      return "sudo ufw allow proto tcp from 192.168.0.0/16 to any port 3306";
  for (const std::string& fw : HerramientasFirewalld())
    if (EsEjecutable(fw) && Ejecutar({fw, "--state"}, "", salida) == 0 && salida.find("running") != std::string::npos)
      return "sudo firewall-cmd --permanent --add-service=mysql && sudo firewall-cmd --reload";
  return "";
}

int Comprobar() {
  const bool instalado = ServidorInstalado();
  Informar("INSTALADO", instalado ? "1" : "0");
  if (!instalado) Informar("FALTAN", kPaquetes);
  return instalado ? 0 : kSalidaNoInstalado;
}

// What the server said; the test build may be told what a server of
// other settings would say instead.
std::string LeidoDelServidor([[maybe_unused]] const char* variablePrueba, const std::string& leido) {
#ifdef VELMORA_SERVIDOR_LOCAL_PRUEBAS
  const std::string otro = Entorno(variablePrueba);
  if (!otro.empty()) return otro;
#endif
  return leido;
}

// "10.11.6-MariaDB-0+deb12u1": a MariaDB of the oldest version the program
// runs on, or newer.
bool VersionSuficiente(const std::string& version) {
  if (version.find("MariaDB") == std::string::npos) return false;
  int mayor = 0;
  int menor = 0;
  if (std::sscanf(version.c_str(), "%d.%d", &mayor, &menor) != 2) return false;
  return mayor > kVersionMayor || (mayor == kVersionMayor && menor >= kVersionMenor);
}

int Preparar(const std::string& base, const std::string& usuario) {
  // The names the program itself accepts: a plain identifier for the
  // database, letters, digits, "_", "." and "-" for the login.
  if (!SoloCaracteres(base, "$", 64) || !SoloCaracteres(usuario, ".-", 80))
    return Fallar(kSalidaUso, "nombre de base de datos o de usuario no válido");
  std::string clave;
  if (!std::getline(std::cin, clave)) return Fallar(kSalidaUso, "falta la contraseña del usuario");
  if (!clave.empty() && clave.back() == '\r') clave.pop_back();
  // Exactly one line: anything after it is no part of a password.
  if (std::cin.peek() != std::char_traits<char>::eof()) return Fallar(kSalidaUso, "contraseña no válida");
  std::string literal;
  if (!LiteralClave(clave, literal)) return Fallar(kSalidaUso, "contraseña no válida");
  const std::string cuenta = CuentaLlamante();
  if (!SoloCaracteres(cuenta, ".-", 32)) return Fallar(kSalidaUso, "la cuenta del sistema no tiene un nombre utilizable");
  for (const char* servidor : {"root", "mysql", "mariadb.sys", "public"})
    if (usuario == servidor) return Fallar(kSalidaUso, "el usuario diario no puede ser una cuenta del servidor");
  if (usuario == cuenta) return Fallar(kSalidaUso, "el usuario diario no puede ser el administrador");

  if (!ServidorInstalado()) {
    Informar("INSTALADO", "0");
    Informar("FALTAN", kPaquetes);
    return kSalidaNoInstalado;
  }
  Informar("INSTALADO", "1");
  // A server installed but stopped is started first: its tables must be
  // looked at before the settings change.
  if (!EsperarServidor(4) && !(Reiniciar() && EsperarServidor()))
    return Fallar(kSalidaInterna, "el servidor de base de datos no responde");

  // Table names can only turn to lower case while no table has capitals
  // in its name; otherwise those tables would no longer be found.
  std::string salida;
  if (!Sql("SELECT @@lower_case_table_names;\n", salida)) return Fallar(kSalidaInterna, "no se pudo leer el servidor");
  if (Recortar(salida) == "0") {
    if (!Sql("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema NOT IN ('mysql', "
             "'information_schema', 'performance_schema', 'sys') AND BINARY table_name <> LOWER(table_name);\n",
             salida))
      return Fallar(kSalidaInterna, "no se pudo leer el servidor");
    if (Recortar(salida) != "0")
      return Fallar(kSalidaMinusculas,
                    "el servidor ya tiene tablas con mayúsculas; no se puede cambiar lower_case_table_names");
  }

  // A server the program cannot run on keeps its settings: nothing would
  // mend it but another version.
  if (!Sql("SELECT VERSION();\n", salida)) return Fallar(kSalidaInterna, "no se pudo leer el servidor");
  const std::string version = LeidoDelServidor("VELMORA_PRUEBA_VERSION", Recortar(salida));
  if (!VersionSuficiente(version))
    return Fallar(kSalidaVersion, "el servidor es " + version + " y el programa necesita MariaDB " +
                                      std::to_string(kVersionMayor) + "." + std::to_string(kVersionMenor) +
                                      " o posterior; no se cambió nada en él. Instale una versión más reciente "
                                      "(paquete mariadb-server) y vuelva a intentarlo");

  std::string error;
  if (!EscribirDropIn(error)) return Fallar(kSalidaInterna, error);
  if (!Reiniciar()) return Fallar(kSalidaInterna, "no se pudo reiniciar el servidor de base de datos");
  if (!EsperarServidor()) return Fallar(kSalidaInterna, "el servidor de base de datos no volvió a iniciar");
  // Another settings file read after ours may still set it otherwise: no
  // database is made on a server that would not find its tables.
  if (!Sql("SELECT @@lower_case_table_names;\n", salida)) return Fallar(kSalidaInterna, "no se pudo leer el servidor");
  const std::string minusculas = LeidoDelServidor("VELMORA_PRUEBA_MINUSCULAS", Recortar(salida));
  if (minusculas != "1")
    return Fallar(kSalidaMinusculas, "el servidor sigue con lower_case_table_names = " + minusculas +
                                         " después de reiniciarlo (otro archivo de configuración de MariaDB lo fija); "
                                         "no se creó la base de datos. Quite ese valor de ese archivo y vuelva a "
                                         "intentarlo");

  const std::string b = "`" + base + "`";
  const std::string c = "'" + cuenta + "'@'localhost'";
  std::string sql = "SET SESSION sql_mode='STRICT_TRANS_TABLES';\n";
  sql += "CREATE DATABASE IF NOT EXISTS " + b + " CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;\n";
  sql += "CREATE USER IF NOT EXISTS " + c + " IDENTIFIED VIA unix_socket;\n";
  sql += "GRANT ALL PRIVILEGES ON " + b + ".* TO " + c + " WITH GRANT OPTION;\n";
  for (const char* host : {"%", "localhost"}) {
    const std::string u = "'" + usuario + "'@'" + host + "'";
    sql += "CREATE USER IF NOT EXISTS " + u + " IDENTIFIED BY " + literal + ";\n";
    sql += "ALTER USER " + u + " IDENTIFIED BY " + literal + ";\n";
  }
  // The backup login, the daily login's name with "_respaldo" and its
  // password, backs up and restores from this computer only: on the
  // database, and on the databases a restore loads into and sets aside
  // ("<base>_rs_...", "<base>_rt_...", patterns with "_" escaped). The
  // program's CuentaDiaria names it the same way and grants the same.
  std::string prefijo;
  for (char ch : base.substr(0, 40)) prefijo += ch == '_' ? std::string("\\_") : std::string(1, ch);
  const std::string carga = "`" + prefijo + "\\_rs\\_%`.*";
  const std::string apartado = "`" + prefijo + "\\_rt\\_%`.*";
  const std::string respaldo = usuario.substr(0, 71) + "_respaldo";
  for (const char* host : {"localhost", "127.0.0.1"}) {
    const std::string u = "'" + respaldo + "'@'" + host + "'";
    sql += "CREATE USER IF NOT EXISTS " + u + " IDENTIFIED BY " + literal + ";\n";
    sql += "ALTER USER " + u + " IDENTIFIED BY " + literal + ";\n";
    sql += "GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, CREATE VIEW, SHOW VIEW, TRIGGER ON " + b +
           ".* TO " + u + ";\n";
    sql += "GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, INDEX, REFERENCES, LOCK TABLES, CREATE VIEW, "
           "SHOW VIEW, TRIGGER ON " + carga + " TO " + u + ";\n";
    sql += "GRANT SELECT, INSERT, CREATE, DROP, ALTER ON " + apartado + " TO " + u + ";\n";
  }
  if (!Sql(sql, salida)) return Fallar(kSalidaInterna, "no se pudo crear la base de datos o sus cuentas");
  if (!Sql("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '" + base + "';\n", salida))
    return Fallar(kSalidaInterna, "no se pudo leer la base de datos");
  Informar("TABLAS", Recortar(salida));
  if (!Sql("SELECT CONCAT(@@socket, ' ', @@port);\n", salida)) return Fallar(kSalidaInterna, "no se pudo leer el servidor");
  const std::string s = Recortar(salida);
  const size_t blanco = s.rfind(' ');
  Informar("SOCKET", s.substr(0, blanco));
  Informar("PUERTO", blanco == std::string::npos ? "3306" : s.substr(blanco + 1));
  Informar("CUENTA", cuenta);
  const std::string regla = ReglaCortafuegos();
  if (!regla.empty()) Informar("CORTAFUEGOS", regla);
  std::cout.flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 1 && a[0] == "--comprobar") return Comprobar();
  if (a.size() == 5 && a[0] == "--preparar" && a[1] == "--base" && a[3] == "--usuario") return Preparar(a[2], a[4]);
  std::cerr << "uso: velmora-servidor-local --comprobar | --preparar --base <base> --usuario <login>\n";
  return kSalidaUso;
}
