CREATE TABLE `t` (
  `a` int); DROP TABLE `x`; CREATE TABLE `u` (`b` int
) ENGINE=InnoDB;
INSERT INTO `t` VALUES
(1),
